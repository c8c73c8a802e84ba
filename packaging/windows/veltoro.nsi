; The Windows installer: a per-user install that needs no administrator rights. The program
; goes to %LOCALAPPDATA%\Programs\Veltoro, the Start-menu entry starts it in
; %LOCALAPPDATA%\Veltoro (where the scores are kept), and the uninstaller is listed in Apps.
; Uninstalling removes the program and the entry and leaves the scores.
;   makensis -DVERSION=2.0 -DSTAGE=<folder of the zip's files> -DOUTFILE=<setup.exe>
;     -DSIZE_KB=<size> -DICON=<veltoro.ico> -DNAMES=<names.nsh> -DART=<folder of the pictures>
;     veltoro.nsi
; (scripts/windows passes them all; the build folder's windows/ holds the icon and names.nsh.)
; A 64-bit installer for the 64-bit game (it runs where the game runs, wine64 included).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
SetDateSave off

!include "MUI2.nsh"
; PUBLISHER and COPYRIGHT, as the program's version information has them.
!include "${NAMES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltoro"

Name "Veltoro ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Veltoro"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Veltoro"
VIAddVersionKey "FileDescription" "Veltoro ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

; The game's icon and art, and no line of the installer system's own at the foot.
BrandingText " "
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${ART}\header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${ART}\header.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ART}\side.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${ART}\side.bmp"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Function StartGame
  ExecShell "" "$SMPROGRAMS\Veltoro.lnk"
FunctionEnd

Section "Veltoro"
  SetOutPath "$INSTDIR"
  File "${STAGE}\veltoro.exe"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\fonts"
  File "${STAGE}\fonts\*.ttf"
  SetOutPath "$INSTDIR\licences"
  File "${STAGE}\licences\*.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the game in the folder that keeps its scores.
  CreateDirectory "$LOCALAPPDATA\Veltoro"
  SetOutPath "$LOCALAPPDATA\Veltoro"
  CreateShortcut "$SMPROGRAMS\Veltoro.lnk" "$INSTDIR\veltoro.exe" "" "$INSTDIR\veltoro.exe" 0 \
    SW_SHOWNORMAL "" "Veltoro, the two-colour capture game"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Veltoro"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veltoro.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: a folder chosen by hand may hold other files.
  Delete "$SMPROGRAMS\Veltoro.lnk"
  Delete "$INSTDIR\veltoro.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\fonts\*.ttf"
  RMDir "$INSTDIR\fonts"
  Delete "$INSTDIR\licences\*.txt"
  RMDir "$INSTDIR\licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"  ; only when no other program is there
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
