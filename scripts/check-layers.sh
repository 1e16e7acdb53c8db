#!/usr/bin/env bash
# Checks that no folder includes a folder above it. The layers, lowest first:
#   svc, platform -> framework -> trees, widgets -> video -> feature folders -> app
# A dependency that would point upward is a signal, a callback or an
# interface owned by the lower folder.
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
# Top folders of the project: an include naming another path is a system or
# generated header.
declare -A ours=()
for d in */; do ours[${d%/}]=1; done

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
if [ $bad -ne 0 ]; then
  echo "check-layers: includes that point upward (see docs/DEVELOPING.md, Layers and include directions)" >&2
  exit 1
fi
echo "check-layers: no upward include in svc, platform, framework, trees, widgets, video"
