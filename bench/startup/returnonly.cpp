// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the script mode's start-up: a C++ program that only returns.
int main() { return 0; }
