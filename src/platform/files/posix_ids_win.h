#pragma once
// Windows only, given to every C++ source of the Windows build: the user and group number
// types that the file operations' shared declarations name (Windows itself knows neither).
using uid_t = unsigned int;
using gid_t = unsigned int;
