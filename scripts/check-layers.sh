#!/usr/bin/env bash
# Checks that no folder includes a folder above it. The layers, lowest first:
#   svc, platform -> framework -> trees, widgets -> video -> feature folders -> app
# A dependency that would point upward is a signal, a callback or an
# interface owned by the lower folder. Feature folders include each other
# only along the arrows of the table below; app/ may include any of them.
# The table of those arrows has no cycle, and no feature library is more
# than 8 links above svc in the build's library graph (cmake --graphviz).
# The layers and the allowed include directions: docs/DEVELOPING.md.
# It also fails on numbers written where names are (rights, kinds, search
# operators, streams, play types, item roles, capabilities, result codes),
# a right asked past UserRights and a picture read past the picture gate.
# Usage: scripts/check-layers.sh [source root] [graphviz file | build folder]
#   (exit 1 on any of these; the build folder defaults to <root>/build and
#   is only read).
# A source root holding a file "sideways.table" (lines "<folder> = <folders>")
# is checked against that table instead of the one below.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
graph_arg=${2:-}
[ -z "$graph_arg" ] || [ ! -e "$graph_arg" ] || graph_arg=$(cd "$(dirname "$graph_arg")" && echo "$PWD/$(basename "$graph_arg")")
cd "$root"
root=$PWD

declare -A may=(
  [svc]="svc"
  [platform]="platform"
  [framework]="framework svc platform"
  [trees]="trees framework svc platform"
  [widgets]="widgets framework svc platform"
  [video]="video trees widgets framework svc platform"
)
# The feature folders each feature folder (or sub-folder, the longest key
# that holds a file wins) may include besides the layers below. A cycle
# through its arrows fails the check: face, vehicle, mixed, counting and emap
# stay off the wall and playback, devmgr off the wall; recognition/ is below
# face, vehicle and mixed and includes none of them.
declare -A sideways=(
  [alarm]="sysconfig wall"
  [devmgr]="groups"
  [face]="recognition"
  [live]="favourites sequence wall"
  [mixed]="recognition"
  [oplog]="user"
  [playback]="favourites"
  [sequence]="favourites"
  [vehicle]="recognition"
  [wall]="favourites groups keyboard sequence"
)
if [ -f sideways.table ]; then
  sideways=()
  while read -r key eq targets; do
    [[ -z $key || $key == \#* ]] && continue
    sideways[$key]=$targets
  done < sideways.table
fi
lower=" svc platform framework trees widgets video "
# Top folders of the project: an include naming another path is a system or
# generated header. Feature folders are the others that build a library.
declare -A ours=()
features=()
for d in */; do
  d=${d%/}
  ours[$d]=1
  case " $lower app tests bench resources scripts cmake " in *" $d "*) continue ;; esac
  [ -f "$d/CMakeLists.txt" ] && features+=("$d")
done

# The include as the compiler finds it, into $target: beside the including
# file first, then from the source root; "../" and "./" are folded.
resolve() {
  local dir=$1 inc=$2 path p
  if [ -e "$dir/$inc" ]; then path="$dir/$inc"; else path=$inc; fi
  if [[ $path != *.* || ( $path != *"/../"* && $path != *"/./"* && $path != ../* && $path != ./* ) ]]; then
    target=$path
    return
  fi
  local -a parts=() out=()
  IFS=/ read -r -a parts <<<"$path"
  for p in "${parts[@]}"; do
    case $p in
      ""|.) ;;
      ..) [ ${#out[@]} -gt 0 ] && unset 'out[${#out[@]}-1]' ;;
      *) out+=("$p") ;;
    esac
  done
  local IFS=/
  target="${out[*]}"
}

bad=0

# The arrows between top folders (a sub-folder's arrows are its top
# folder's) have no cycle: a depth-first search that reports the first
# cycle it meets, in the order of the table's sorted keys.
declare -A edges=() seen=()
for key in "${!sideways[@]}"; do
  from=${key%%/*}
  for to in ${sideways[$key]}; do
    [ "$to" = "$from" ] && continue
    [[ " ${edges[$from]:-} " == *" $to "* ]] || edges[$from]="${edges[$from]:-} $to"
  done
done
cycle=""
visit() {            # visit <folder> <folders on the path to it>
  local from=$1 path="$2 $1" to rest
  seen[$from]=1      # 1: on the path, 2: done
  for to in ${edges[$from]:-}; do
    [ -z "$cycle" ] || return 0
    if [ "${seen[$to]:-0}" = 1 ]; then
      rest=" $path "
      rest=${rest#* "$to" }
      cycle="$to $rest$to"
      return 0
    fi
    [ "${seen[$to]:-0}" = 2 ] || visit "$to" "$path"
  done
  seen[$from]=2
}
for from in $(printf '%s\n' "${!edges[@]}" | sort); do
  [ -z "$cycle" ] && [ "${seen[$from]:-0}" = 0 ] && visit "$from" ""
done
if [ -n "$cycle" ]; then
  echo "check-layers: the arrows between feature folders make a cycle: ${cycle// / -> }" >&2
  bad=1
fi

for folder in svc platform framework trees widgets video; do
  [ -d "$folder" ] || continue
  allowed=" ${may[$folder]} "
  while IFS=: read -r file line text; do
    inc=${text#*\"}
    inc=${inc%%\"*}
    resolve "${file%/*}" "$inc"
    top=${target%%/*}
    [ "$top" = "$target" ] && continue          # generated, beside the build
    [ -n "${ours[$top]:-}" ] || continue
    if [[ $allowed != *" $top "* ]]; then
      echo "$file:$line: includes \"$inc\" from $top/; $folder/ may include only ${may[$folder]// /, }" >&2
      bad=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' --include='*.cpp' || true)
done

# The arrows of a file of a feature folder: its longest key in the table.
arrows() {
  local key=${1%/*} best=""
  while :; do
    if [ -n "${sideways[$key]+x}" ]; then best=${sideways[$key]}; break; fi
    [[ $key == */* ]] || break
    key=${key%/*}
  done
  allowed=" $best "
}
for folder in "${features[@]}"; do
  while IFS=: read -r file line text; do
    inc=${text#*\"}
    inc=${inc%%\"*}
    resolve "${file%/*}" "$inc"
    top=${target%%/*}
    [ "$top" = "$target" ] && continue
    [ -n "${ours[$top]:-}" ] || continue
    [ "$top" = "$folder" ] && continue
    [[ $lower == *" $top "* ]] && continue
    arrows "$file"
    if [[ $allowed != *" $top "* ]]; then
      list=$(echo $allowed)
      echo "$file:$line: includes \"$inc\" from $top/; of the feature folders it may include only: ${list:-none}" >&2
      bad=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' --include='*.cpp' || true)
done

# From each library of a feature folder down to svc are at most 8 links:
# the longest path in the graph of the build's libraries (cmake --graphviz,
# or a graphviz file given), over the libraries that reach svc. The build
# folder is only read: the graph comes from a configure of a scratch folder
# of its own with the build's generator and options, removed on exit (the
# build folder may be in use by a build or by the tests running this check).
max_links=8
graph_file=""
graph_tmp=""
# cache_args <CMakeCache.txt>: the -G and -D options of a fresh configure like
# the cached one: the generator, the build type, the compilers and the
# project's own settings (BUILD_SHARED_LIBS, WC_*).
cache_args() {
  local line name type value
  while IFS= read -r line; do
    [[ $line =~ ^([A-Za-z0-9_]+):([A-Z]+)=(.*)$ ]] || continue
    name=${BASH_REMATCH[1]} type=${BASH_REMATCH[2]} value=${BASH_REMATCH[3]}
    case $name:$type in
      CMAKE_GENERATOR:INTERNAL) [ -n "$value" ] && config+=(-G "$value") ;;
      CMAKE_GENERATOR_PLATFORM:INTERNAL) [ -n "$value" ] && config+=(-A "$value") ;;
      CMAKE_GENERATOR_TOOLSET:INTERNAL) [ -n "$value" ] && config+=(-T "$value") ;;
      *:INTERNAL|*:STATIC|*:UNINITIALIZED) ;;
      CMAKE_BUILD_TYPE:*|CMAKE_C_COMPILER:*|CMAKE_CXX_COMPILER:*|CMAKE_MAKE_PROGRAM:*|CMAKE_PREFIX_PATH:*|BUILD_SHARED_LIBS:*|WC_*:*)
        config+=("-D$name:$type=$value") ;;
    esac
  done <"$1"
}
if [ -n "$graph_arg" ] && [ -f "$graph_arg" ]; then
  graph_file=$graph_arg
else
  build=${graph_arg:-$root/build}
  if [ -f "$build/CMakeCache.txt" ]; then
    graph_tmp=$(mktemp -d)
    trap 'rm -rf "$graph_tmp"' EXIT
    config=()
    cache_args "$build/CMakeCache.txt"
    if cmake -S "$root" -B "$graph_tmp/build" "${config[@]}" --graphviz="$graph_tmp/libs.dot" >"$graph_tmp/log" 2>&1; then
      graph_file=$graph_tmp/libs.dot
    else
      echo "check-layers: cmake --graphviz failed for the options of $build:" >&2
      cat "$graph_tmp/log" >&2
      bad=1
    fi
  else
    echo "check-layers: no build folder at $build (no CMakeCache.txt): the depth of the feature libraries is not checked" >&2
  fi
fi
if [ -n "$graph_file" ]; then
  libs=""
  for folder in "${features[@]}"; do
    libs+=" $(grep -rhoE 'wc_add_module\([[:space:]]*[A-Za-z0-9_]+' "$folder" --include=CMakeLists.txt \
               | sed -E 's/.*\([[:space:]]*//' | paste -sd' ' || true)"
  done
  deep=$(awk -v libs="$libs" -v limit=$max_links '
    # The links of a library with the most links down to svc; -1 when it
    # does not reach svc.
    function depth(n,    i, c, d) {
      if (n in memo) return memo[n]
      if (label[n] == "svc") return memo[n] = 0
      memo[n] = -1
      for (i = 1; i <= nout[n]; i++) {
        c = out[n, i]
        d = depth(c)
        if (d >= 0 && d + 1 > memo[n]) { memo[n] = d + 1; next_of[n] = c }
      }
      return memo[n]
    }
    /label = "/ { split($0, q, "\""); label[q[2]] = q[4]; id[q[4]] = q[2]; next }
    /" -> "/ { split($0, q, "\""); nout[q[2]]++; out[q[2], nout[q[2]]] = q[4] }
    END {
      n = split(libs, lst, " ")
      for (i = 1; i <= n; i++) {
        if (!(lst[i] in id)) continue
        d = depth(id[lst[i]])
        if (d <= limit) continue
        path = lst[i]
        for (c = id[lst[i]]; label[c] != "svc"; c = next_of[c]) path = path " -> " label[next_of[c]]
        print lst[i] ": " d " links down to svc (at most " limit "): " path
      }
    }' "$graph_file")
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    echo "check-layers: feature library $line" >&2
    bad=1
  done <<<"$deep"
fi

# flag_numbers <what> <pattern> [folder...]: each line of the client's code
# (or of the folders named) that matches the pattern writes a number where
# <what> has a name.
flag_numbers() {
  local what=$1 pattern=$2 folder hit
  shift 2
  local folders=("$@")
  [ ${#folders[@]} -gt 0 ] || folders=("${features[@]}" app framework trees widgets video platform)
  for folder in "${folders[@]}"; do
    [ -d "$folder" ] || continue
    while IFS= read -r hit; do
      echo "$hit: a number where $what has a name" >&2
      bad=1
    done < <(grep -rnE "$pattern" "$folder" --include='*.h' --include='*.cpp' | cut -d: -f1,2 || true)
  done
}

# Rights, message-box and notice kinds have names (SvcOps::Right,
# MyMessagBox::Kind, PopMsg::Kind): no number stands for one in the client's code,
# nor in an export thread's notice (sig_ShowErrMsg).
flag_numbers "a right, a message-box or a notice kind" \
  'SessionQueryUserPermission\([[:space:]]*[0-9]|UserRights::Holds[A-Za-z]*\([[:space:]]*[0-9]|(const|constexpr) int k((Right|Perm)[A-Za-z]*|[A-Za-z]*(Permission|LibRight|PlaybackRight)[A-Za-z]*) = [0-9]|MyMessagBox::ShowMsg\([[:space:]]*[0-9]|PopMsg\([[:space:]]*[0-9]|PopInfo::Notify\([[:space:]]*[0-9]|sig_ShowErrMsg\([[:space:]]*[0-9]+[[:space:]]*,'
# Search operators (CondOp): none written as its number in an item, a
# comparison or a call after a named key.
flag_numbers "a search operator (CondOp)" \
  'nOperator[[:space:]]*(==|!=|=)[[:space:]]*[0-9]|CAlarmQueryCondItem[[:space:]]*\{[^,}]+,[[:space:]]*[0-9]|(Key::k[A-Za-z]+|ACS_KEY_[A-Z_]+)[[:space:]]*,[[:space:]]*[0-9]+[[:space:]]*,[[:space:]]*[^&[:space:]]'
# any <pattern>...: the patterns as one alternative.
any() {
  local IFS='|'
  echo "$*"
}
# Stream numbers (VIDEO_STREAM_*, the service's STREAM_TYPE_*) and pane play
# types (PLAYTYPE_*), in the client and the service: (0|1|2|10) is a stream.
stream_shapes=(
  # passed to a play call
  '(PlayLive|StopAndPlayLive|play_stream|AvPlayLive|AvRealPlayChangeStream)\([^;]*,[[:space:]]*(0|1|2|10)[[:space:]]*\)'
  # compared
  '(^|[^A-Za-z_])(stream|nStream|nStreamType)[[:space:]]*(==|!=)[[:space:]]*(0|1|2|10)([^0-9]|$)'
  # assigned, alone or as a choice of two
  '(^[[:space:]]*|[.>])nStream(Type)?[[:space:]]*=[[:space:]]*(0|1|2|10)[[:space:]]*;'
  '(^[[:space:]]*|[.>])nStream(Type)?[[:space:]]*=[^=;][^;]*\?[[:space:]]*(0|1|2|10)[[:space:]]*:[[:space:]]*(0|1|2|10)[[:space:]]*;'
  # copied into a local constant (a play type too)
  '(const|constexpr)[[:space:]]+int[[:space:]]+(k[A-Za-z0-9_]*Stream[A-Za-z0-9_]*[[:space:]]*=[[:space:]]*(0|1|2|10)[[:space:]]*;|kPlayType[A-Za-z0-9_]*[[:space:]]*=[[:space:]]*[0-9])'
  # the automatic stream or another as a choice, on a line naming a stream
  '[Ss]tream[^;]*\?[[:space:]]*(10[[:space:]]*:[[:space:]]*(0|1|2)|(0|1|2)[[:space:]]*:[[:space:]]*10)([^0-9]|$)'
  # a stream variable running over, or set to, a brace list of numbers
  '[Ss]tream[A-Za-z0-9_]*(\[[^]]*\])?[[:space:]]*(:|=)[[:space:]]*\{[[:space:]]*(0|1|2|10)[[:space:]]*[,}]'
  # a stream's name asked or added by its number; a list entry holding one
  '(StreamTypeName|StreamNames::Name|AddStream)\([[:space:]]*(0|1|2|10)[[:space:]]*\)'
  'addItem\([^;]*[Ss]tream[^;]*,[[:space:]]*(0|1|2|10)[[:space:]]*\)'
)
flag_numbers "a stream (VIDEO_STREAM_*, STREAM_TYPE_*) or a play type (PLAYTYPE_*)" "$(any "${stream_shapes[@]}")" \
  "${features[@]}" app framework trees widgets video platform svc
# Result codes (SvcResult, svc/resultcode.h), in the client and the service;
# a code has four digits (or is 11xxx, 12xxx).
code='([1-9][0-9]{3}|1[12][0-9]{3})'
code_shapes=(
  # returned, alone or as a choice
  "(^|[^A-Za-z0-9_])return[[:space:]]+$code[[:space:]]*;"
  "(^|[^A-Za-z0-9_])return[^;]*\\?[[:space:]]*$code[[:space:]]*:"
  "(^|[^A-Za-z0-9_])return[^;?]*\\?[^;]*:[[:space:]]*$code[[:space:]]*;"
  # its text asked by a number (any number), alone or as a choice
  '(CodeText|GetErrText)\([[:space:]]*([^;()]*\?[[:space:]]*)?[0-9]+'
  '(CodeText|GetErrText)\([^;()]*:[[:space:]]*[0-9]+[[:space:]]*\)'
  # a result compared with a number
  "(^|[^A-Za-z0-9_])n[A-Za-z]*(Result|Ret|Code|Err)[A-Za-z0-9_]*[[:space:]]*[!=]=[[:space:]]*$code([^0-9]|\$)"
)
flag_numbers "a result code (svc/resultcode.h)" "$(any "${code_shapes[@]}")" \
  "${features[@]}" app framework trees widgets video platform svc
# Item roles are Qt::UserRole + n: a number below it is one of Qt's own roles.
flag_numbers "an item role (Qt::UserRole + n)" \
  'kRole[A-Za-z]*[[:space:]]*=[[:space:]]*[0-9]|(^|[^A-Za-z_])data\([[:space:]]*[0-9]+[[:space:]]*\)'
# What the installation offers (tagUiCapability): asked by its name, and
# named in the tables of pages and modules.
flag_numbers "a capability (tagUiCapability)" \
  'GetUiCapability\([[:space:]]*[0-9]|\{[[:space:]]*[0-9]+[[:space:]]*,[[:space:]]*(TAB_PAGE_[A-Z0-9_]+|\{[[:space:]]*(k[A-Z][A-Za-z]*[[:space:]]*(,[^}]*)?)?\})'
# The client asks a right one way, UserRights (framework/user_rights.h), which
# answers the same with or without a session; only it asks the service.
for folder in "${features[@]}" app framework trees widgets video platform; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    echo "$hit: a right asked past UserRights::Holds or UserRights::MayCall" >&2
    bad=1
  done < <(grep -rnE 'SessionQueryUserPermission[[:space:]]*\(' "$folder" --include='*.h' --include='*.cpp' \
             | grep -v '^framework/user_rights\.cpp:' | cut -d: -f1,2 || true)
done
# Pictures are read from a path only through the picture gate
# (svc/core/picturegate.*): CPictureGate::CheckFile and DecodeFile for
# files from outside and the program's own files alike. A QPixmap, QImage,
# QImageReader, QIcon or QMovie made or loaded from a path elsewhere fails,
# unless the path is a ":/..." literal. A path is an
# argument that reads as one: a string literal, a QString made on the spot,
# a folder or file call, or a name that says path, file or name. Comments
# are not read.
gate_files=" svc/core/picturegate.cpp svc/core/picturegate.h "
stringy='("|QString|QLatin1String|QStringLiteral|QDir::|QFile::|QFileInfo|[A-Za-z_.>-]*(str|psz)[A-Z]|[A-Za-z_.>-]*([Pp]ath|[Ff]ile|[Nn]ame)\b)'
resource='(QStringLiteral\(|QLatin1String\(|QString\()?[[:space:]]*":'
picture_reads() {
  local folder file names hit text kind call made
  # Made from a path: QPixmap(path), QImage img(path), QImageReader(path)
  # (a reader of a device, "&buffer", reads no path); QIcon(path),
  # new QMovie(path).
  made="\b(QPixmap|QImage|QIcon|QMovie)([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\([[:space:]]*$stringy|\bQImageReader([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\([[:space:]]*[^&)[:space:]]|\bQImageReader\b.*\.setFileName\("
  for folder in svc platform framework trees widgets video "${features[@]}" app; do
    [ -d "$folder" ] || continue
    while IFS= read -r file; do
      [[ $gate_files == *" $file "* ]] && continue
      while IFS= read -r hit; do
        if [[ ${hit#*:} =~ (QPixmap|QImage)([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\(|QImageReader ]]; then
          echo "$file:${hit%%:*}: a picture read from a path outside the picture gate" >&2
        else
          echo "$file:${hit%%:*}: an icon or a movie read from a path outside the picture gate" >&2
        fi
        bad=1
      done < <(grep -nE "$made" "$file" \
                 | grep -vE "^[0-9]+:[[:space:]]*(//|\*)|\b(QPixmap|QImage|QImageReader|QIcon|QMovie)([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\([[:space:]]*$resource" || true)
      # Loaded from a path: name.load(path), icon.addFile(path),
      # movie.setFileName(path), name being a picture, an icon or a movie of
      # the file or of its header.
      text=$(<"$file")
      for kind in 'QPixmap|QImage:load' 'QIcon:addFile' 'QMovie:setFileName'; do
        call=${kind#*:}
        [[ $text == *"$call("* ]] || continue
        names=$(cat "$file" "${file%.*}.h" 2>/dev/null \
                | grep -oE "\\b(${kind%%:*})[[:space:]]*[&*]?[[:space:]]+[A-Za-z_][A-Za-z0-9_]*([[:space:]]*,[[:space:]]*[&*]?[A-Za-z_][A-Za-z0-9_]*)*" \
                | sed -E 's/^[A-Za-z]+//; s/[[:space:]&*]//g' | tr ',' '\n' | sort -u | paste -sd'|' || true)
        [ -n "$names" ] || continue
        while IFS= read -r hit; do
          echo "$file:$hit: a picture loaded from a path outside the picture gate" >&2
          bad=1
        done < <(grep -nE "\b($names)[[:space:]]*(\.|->)[[:space:]]*$call\([[:space:]]*[^)[:space:]]" "$file" \
                   | grep -vE "^[0-9]+:[[:space:]]*(//|\*)|$call\([[:space:]]*$resource" | cut -d: -f1 || true)
      done
    done < <(grep -rlE 'QPixmap|QImage|QIcon|QMovie' "$folder" --include='*.h' --include='*.cpp' || true)
  done
}
picture_reads

if [ $bad -ne 0 ]; then
  echo "check-layers: includes that point upward or sideways, a cycle of arrows, a feature library too deep, numbers where names are, or pictures read past the picture gate (see docs/DEVELOPING.md, Layers and include directions)" >&2
  exit 1
fi
echo "check-layers: no upward include in svc, platform, framework, trees, widgets, video; feature folders along their arrows, without a cycle"
