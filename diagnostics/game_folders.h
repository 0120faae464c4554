// Where the game finds its data and where it keeps a player's files.
//
// Run from its build folder (the program next to a "levels" folder) the
// game reads and writes in that one folder. Installed (the program in
// PREFIX/bin, its data in PREFIX/share/gemhaven) it reads the data there
// and writes everything else in a per-user folder, which it makes on the
// first start and seeds with the installation's defaults. --home names one
// folder for both.
#pragma once

#include <string>

struct GameFolders {
    std::string install;   // the shipped data: levels, pictures, sounds, music
    std::string home;      // the files the game writes
    bool perUser = false;  // home is the per-user folder, apart from install
};

// The per-user folder: xdgDataHome/gemhaven when that is an absolute path,
// else userHome/.local/share/gemhaven ("" when userHome is unset or empty
// and the password database names no home either).
std::string UserDataFolder(const char* xdgDataHome, const char* userHome);

// The folders of a program in exeFolder: its own folder when the data lies
// next to it and it can be written; the installation in
// exeFolder/../share/gemhaven with the per-user folder for writes; the
// per-user folder also when the program's own folder is read-only.
GameFolders ChooseGameFolders(const std::string& exeFolder, const std::string& userFolder);

// Makes folders.home with its parents and copies into it each default the
// game later rewrites (config.dat, apo.dat) that it lacks; an existing file
// is never replaced. False with *error when the folder cannot be made.
bool PrepareUserFolder(const GameFolders& folders, std::string* error);

// True when a file can be made in the folder (a probe made and removed):
// access() alone says yes on a read-only mount for root.
bool FolderWritable(const std::string& folder);
