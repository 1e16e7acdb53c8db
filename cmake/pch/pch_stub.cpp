// Compiled only to make a shared precompiled header.
