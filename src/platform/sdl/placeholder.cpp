// The SDL platform layer lives in this folder.
