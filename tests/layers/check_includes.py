#!/usr/bin/env python3
"""Checks that includes between the floors of src/ run downward only.

Each folder of src/ may include the floors listed for it and nothing else of the project; only
the game floor (and main.cpp, which joins game and platform) includes tvel.h. Prints every
include that breaks the rule and exits 1 if there is one.
"""
import pathlib
import re
import sys

# The project folders each floor may include, itself first.
ALLOWED = {
    "core": {"core"},
    "assets": {"assets", "core"},
    "view": {"view", "assets", "core"},
    "platform": {"platform", "core"},
    "platform/sdl": {"platform", "core", "assets"},
    "game": {"game", "view", "assets", "platform", "core"},
}
# Parts of the platform floor that only the executable and the test programs may use.
PRIVATE_TO_PROGRAMS = ("platform/sdl/", "platform/headless/")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def floor_of(relative: str) -> str:
    parts = relative.split("/")
    if parts[0] == "platform" and len(parts) > 2 and parts[1] == "sdl":
        return "platform/sdl"
    return parts[0]


def main() -> int:
    src = pathlib.Path(sys.argv[1]).resolve()
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        if "/" not in relative:
            continue  # main.cpp joins the floors
        floor = floor_of(relative)
        allowed = ALLOWED.get(floor)
        if allowed is None:
            faults.append(f"{relative}: in a folder that is not a floor")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = included.split("/")[0]
            if included.endswith("tvel.h") and floor != "game":
                faults.append(f"{relative}: includes {included} below the game floor")
            elif target not in allowed:
                faults.append(f"{relative}: includes {included}, a floor above {floor}")
            elif floor == "game" and included.startswith(PRIVATE_TO_PROGRAMS):
                faults.append(f"{relative}: includes {included}, which only programs use")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes against the floors" if faults else "includes run downward")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
