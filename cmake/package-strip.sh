#!/bin/sh
# The strip of `cmake --install --strip` and of cpack: as Debian's dh_strip,
# it also drops the compiler's .comment and .note sections.
exec strip --remove-section=.comment --remove-section=.note "$@"
