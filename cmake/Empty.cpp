// Gives a target that only builds a precompiled header something to compile.
