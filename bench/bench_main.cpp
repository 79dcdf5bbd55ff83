// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of a benchmark program without windows.
#include "table.h"

int main(int argc, char** argv) { return bench::RunFigures(argc, argv); }
