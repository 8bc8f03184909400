#pragma once

#include <string>

// The built content, which lies beside the running program whatever the working directory.
std::string ContentFolderBesideProgram();
