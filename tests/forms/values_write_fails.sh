#!/usr/bin/env bash
# A values file that cannot be written when the form closes with ok: the old file stays as it was, no
# temporary file is left, one line on standard error says why, a message box says so on the screen,
# and the exit status is that of a normal run.
#   values_write_fails.sh QUORVEX EXAMPLES_DIR
# The folder is read-only (when run as root, the program runs as "nobody", for whom the folder's
# mode counts), and the disk is full part-way (a file-size limit makes the write fail).
set -u
quorvex="$1"; examples="$2"
dir=$(mktemp -d); trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
chmod 755 "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$dir/edit.txt" <<'SCRIPT'
tapon Menu
tapon "Show Form"
tapcell 1 1
type "New"
tapon OK
expect "msgbox caption=\"Quorvex\" text=\"The values were not saved: cannot write values to "
SCRIPT
chmod 644 "$dir/edit.txt"

check() {  # NAME FOLDER STATUS
  local name="$1" folder="$2" status="$3"
  [ "$status" -eq 0 ] || fail "$name: status $status: $(cat "$dir/err")"
  [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "$name: not one line on standard error: $(cat "$dir/err")"
  grep -q "^quorvex: cannot write values to $folder/v.json: " "$dir/err" || fail "$name: $(cat "$dir/err")"
  cmp -s "$folder/v.json" "$dir/v.old" || fail "$name: the old values file changed: $(cat "$folder/v.json")"
  [ "$(ls -A "$folder")" = "v.json" ] || fail "$name: files left behind: $(ls -A "$folder")"
}

# A read-only folder.
mkdir "$dir/ro"
printf '{\n  "Last name:": "Old"\n}\n' >"$dir/v.old"
cp "$dir/v.old" "$dir/ro/v.json"
chmod 644 "$dir/ro/v.json"
chmod 555 "$dir/ro"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv is needed to drop root for the read-only folder"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
HOME="$dir" "${as_user[@]}" "$quorvex" --headless --form "$examples/demo.json" --values "$dir/ro/v.json" \
  --script "$dir/edit.txt" >"$dir/out" 2>"$dir/err"
check "read-only folder" "$dir/ro" $?
grep -q "Permission denied" "$dir/err" || fail "read-only folder: $(cat "$dir/err")"

# A full disk: the values of 500 rows do not fit in the 4 KiB the process may write.
mkdir "$dir/full"
printf '{\n  "a001.count": 5\n}\n' >"$dir/v.old"
cp "$dir/v.old" "$dir/full/v.json"
sed -i 's/tapcell 1 1/tapcell 0 1/' "$dir/edit.txt"
(trap '' XFSZ; ulimit -f 4; exec "$quorvex" --headless --form "$examples/inventory.json" --values "$dir/full/v.json" \
  --script "$dir/edit.txt") >"$dir/out" 2>"$dir/err"
check "full disk" "$dir/full" $?
grep -q "File too large" "$dir/err" || fail "full disk: $(cat "$dir/err")"
echo "values write failures: ok"
