// File lookup below the game's folders.
//
// Game code names its files as relative paths written with "/" or "\"
// ("\levels\lvl1.dat", "/saves/hs.dat", "SOUNDS/EV_GAME_SWAP.WAV"). The
// resolver joins them to a folder and matches every folder and file name
// case-insensitively against what is on disk, so one folder may be written
// "saves" and "Saves" and catalogue values may come back upper-cased.
//
// There are two folders. The home folder holds everything the game writes
// (settings, players, scores, saved games, logs); the installation folder
// holds the shipped data (levels, pictures, sounds, music). Run from its
// build folder, or with --home, the game uses one folder for both. An
// installed game reads its data from the installation and keeps a player's
// files in a per-user folder: a name is looked up there first, and a name
// the game writes always resolves there.
#pragma once

#include <string>

// Sets the home folder (no trailing separator needed) and makes it the
// installation folder as well.
void SetHomeDir(const std::string& dir);
// The home folder as set, or "." before SetHomeDir.
const std::string& HomeDir();
// Sets a read-only installation folder apart from the home folder; call it
// after SetHomeDir.
void SetInstallDir(const std::string& dir);
// The installation folder: the home folder unless SetInstallDir set another.
const std::string& InstallDir();

// True when the first part of relative ("saves", "config.dat", "run.log",
// any case or separator) is a file or folder the game writes: such names
// always live in the home folder.
bool IsWrittenName(const std::string& relative);

// Full path of an existing file or folder; where a name has no match on disk
// (case-insensitively) the rest of the path is kept as written, so the
// result is also where a new file of that name is to be created: inside
// whichever spelling of each folder already exists. With two folders, the
// home folder's entry wins when it exists or when the name is written by
// the game; otherwise the installation's.
std::string GamePath(const std::string& relative);

// True when GamePath(relative) names an existing regular file.
bool GameFileExists(const std::string& relative);

// Deletes the file if it exists; a missing file is not an error.
void DeleteGameFile(const std::string& relative);
