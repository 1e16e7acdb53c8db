#!/usr/bin/env bash
# Checks that no folder includes a folder above it. The layers, lowest first:
#   svc, platform -> framework -> trees, widgets -> video -> feature folders -> app
# A dependency that would point upward is a signal, a callback or an
# interface owned by the lower folder. Feature folders include each other
# only along the arrows of the table below; app/ may include any of them.
# The layers and the allowed include directions: docs/DEVELOPING.md.
# Usage: scripts/check-layers.sh [source root]   (exit 1 on an upward include)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

declare -A may=(
  [svc]="svc"
  [platform]="platform"
  [framework]="framework svc platform"
  [trees]="trees framework svc platform"
  [widgets]="widgets framework svc platform"
  [video]="video trees widgets framework svc platform"
)
# The feature folders each feature folder (or sub-folder, the longest key
# that holds a file wins) may include besides the layers below. Keep it free
# of cycles: face, vehicle, mixed and counting stay off the wall and playback;
# recognition/ is below face, vehicle and mixed and includes none of them.
declare -A sideways=(
  [alarm]="sysconfig wall"
  [devmgr]="groups wall"
  [emap]="alarm playback wall"
  [face]="recognition"
  [live]="favourites sequence wall"
  [mixed]="recognition"
  [oplog]="user"
  [playback]="favourites"
  [playback/page]="favourites live"
  [sequence]="favourites"
  [vehicle]="recognition"
  [wall]="favourites groups keyboard playback sequence"
)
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

# flag_numbers <what> <pattern>: each line of the client's code that matches
# the pattern writes a number where <what> has a name.
flag_numbers() {
  local what=$1 pattern=$2 folder hit
  for folder in "${features[@]}" app framework trees widgets video platform; do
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
# Pictures are read from a path only through the picture gate
# (svc/core/picturegate.*): CPictureGate::CheckFile and DecodeFile for
# files from outside, CPictureGate::Own for the program's own (resources
# and files it ships). A QPixmap, QImage or QImageReader made or loaded from
# a path elsewhere fails, unless the path is a ":/..." literal. A path is an
# argument that reads as one: a string literal, a QString made on the spot,
# a folder or file call, or a name that says path, file or name. Comments
# are not read.
gate_files=" svc/core/picturegate.cpp svc/core/picturegate.h "
stringy='("|QString|QLatin1String|QStringLiteral|QDir::|QFile::|QFileInfo|[A-Za-z_.>-]*(str|psz)[A-Z]|[A-Za-z_.>-]*([Pp]ath|[Ff]ile|[Nn]ame)\b)'
resource='(QStringLiteral\(|QLatin1String\(|QString\()?[[:space:]]*":'
picture_reads() {
  local folder file names hit
  for folder in svc platform framework trees widgets video "${features[@]}" app; do
    [ -d "$folder" ] || continue
    while IFS= read -r file; do
      [[ $gate_files == *" $file "* ]] && continue
      # Made from a path: QPixmap(path), QImage img(path), QImageReader(path)
      # (a reader of a device, "&buffer", reads no path).
      while IFS= read -r hit; do
        echo "$hit: a picture read from a path outside the picture gate" >&2
        bad=1
      done < <(grep -nE "\b(QPixmap|QImage)([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\([[:space:]]*$stringy|\bQImageReader([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\([[:space:]]*[^&)[:space:]]|\bQImageReader\b.*\.setFileName\(" "$file" \
                 | grep -vE "^[0-9]+:[[:space:]]*(//|\*)|\b(QPixmap|QImage|QImageReader)([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*\([[:space:]]*$resource" | cut -d: -f1 | sed "s|^|$file:|" || true)
      # Loaded from a path: name.load(path), name being a picture of the
      # file or of its header.
      names=$(cat "$file" "${file%.*}.h" 2>/dev/null \
              | grep -oE '\b(QPixmap|QImage)[[:space:]]*[&*]?[[:space:]]+[A-Za-z_][A-Za-z0-9_]*' \
              | sed -E 's/.*[[:space:]&*]//' | sort -u | paste -sd'|' || true)
      [ -n "$names" ] || continue
      while IFS= read -r hit; do
        echo "$hit: a picture loaded from a path outside the picture gate" >&2
        bad=1
      done < <(grep -nE "\b($names)[[:space:]]*(\.|->)[[:space:]]*load\([[:space:]]*[^)[:space:]]" "$file" \
                 | grep -vE "^[0-9]+:[[:space:]]*(//|\*)|load\([[:space:]]*$resource" | cut -d: -f1 | sed "s|^|$file:|" || true)
    done < <(grep -rlE 'QPixmap|QImage' "$folder" --include='*.h' --include='*.cpp' || true)
  done
}
picture_reads

if [ $bad -ne 0 ]; then
  echo "check-layers: includes that point upward or sideways, numbers where names are, or pictures read past the picture gate (see docs/DEVELOPING.md, Layers and include directions)" >&2
  exit 1
fi
echo "check-layers: no upward include in svc, platform, framework, trees, widgets, video; feature folders along their arrows"
