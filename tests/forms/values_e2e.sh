#!/usr/bin/env bash
# The quorvex binary with --form and --values, as a user runs it:
#   values_e2e.sh QUORVEX EXAMPLES_DIR
# A script fills a text, a date, a number and a choice and taps ok; the values file then holds them
# and a second start shows them. Bad files end the program with status 2 and one line before any
# window opens, and a values file that does not match the form is left as it was.
set -u
quorvex="$1"; examples="$2"
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$dir/fill.txt" <<'SCRIPT'
tapon Menu
tapon "Show Form"
tapcell 1 1
type "Smith"
tapcell 3 1
tap 221 88
tapon ">"
tapon 15
tapcell 6 1
tapon 4
tapon 2
tapon OK
tapcell 9 1
tapon Grapes
tapon OK
expectnot "listview"
SCRIPT
"$quorvex" --headless --form "$examples/demo.json" --values "$dir/v.json" --script "$dir/fill.txt" \
  >"$dir/out1" 2>"$dir/err1" || fail "first run: status $? $(cat "$dir/err1")"
for want in '"Last name:": "Smith"' '"Birth date:": "1900-01-15"' '"An integer:": 42,' '"Selection:": "Grapes"' \
            '"First name:": ""' '"Check:": false'; do
  grep -qF -- "$want" "$dir/v.json" || fail "v.json lacks $want: $(cat "$dir/v.json")"
done

printf 'tapon Menu\ntapon "Show Form"\ndump\n' >"$dir/show.txt"
"$quorvex" --headless --form "$examples/demo.json" --values "$dir/v.json" --script "$dir/show.txt" \
  >"$dir/out2" 2>"$dir/err2" || fail "second run: status $?"
for want in 'row 1 "Last name:" "Smith"' 'row 3 "Birth date:" "1/15/1900"' 'row 6 "An integer:" "42"' \
            'row 9 "Selection:" "Grapes"'; do
  grep -qF -- "$want" "$dir/out2" || fail "second run does not show $want"
done

# A number with more decimals than its row shows is kept as it is shown: ok writes back what the
# rows showed (en-US: two decimals for numbers and dollars; ja-JP: none for yen).
for case in "en-US|\"A number:\": 1.23,|\"Currency:\": 2.35,|row 7 \"A number:\" \"1.23\"|row 8 \"Currency:\" \"\$2.35\"" \
            "ja-JP|\"A number:\": 1.23,|\"Currency:\": 2,|row 7 \"A number:\" \"1.23\"|row 8 \"Currency:\" \"\uffe52\""; do
  IFS='|' read -r locale number currency shown_number shown_currency <<<"$case"
  printf '{"An integer:": 2.5, "A number:": 1.234, "Currency:": 2.345}\n' >"$dir/r.json"
  printf 'tapon Menu\ntapon "Show Form"\ndump\ntapon ok\n' >"$dir/ok.txt"
  "$quorvex" --headless --locale "$locale" --form "$examples/demo.json" --values "$dir/r.json" --script "$dir/ok.txt" \
    >"$dir/out3" 2>"$dir/err3" || fail "rounding run ($locale): status $? $(cat "$dir/err3")"
  for want in "row 6 \"An integer:\" \"3\"" "$shown_number" "$(printf "$shown_currency")"; do
    grep -qF -- "$want" "$dir/out3" || fail "$locale: the form does not show $want"
  done
  for want in '"An integer:": 3,' "$number" "$currency"; do
    grep -qF -- "$want" "$dir/r.json" || fail "$locale: r.json lacks $want: $(cat "$dir/r.json")"
  done
done

# The complete example of docs/forms.md: after the steps it describes, the values file it shows.
docs="$examples/../docs/forms.md"
awk -v want=1 '/^```json$/ {n++; on = (n == want); next} /^```/ {on = 0} on' "$docs" >"$dir/doc_form.json"
awk -v want=2 '/^```json$/ {n++; on = (n == want); next} /^```/ {on = 0} on' "$docs" >"$dir/doc_values.json"
printf 'tapon Menu\ntapon "Show Form"\ntapcell 1 1\ntype "Anna Berg"\ntapcell 9 1\ntapon Card\ntapon OK\n' >"$dir/doc.txt"
"$quorvex" --headless --form "$dir/doc_form.json" --values "$dir/doc_v.json" --script "$dir/doc.txt" >/dev/null 2>"$dir/err" ||
  fail "the example of docs/forms.md: $(cat "$dir/err")"
cmp -s "$dir/doc_v.json" "$dir/doc_values.json" || fail "the example's values differ from docs/forms.md: $(cat "$dir/doc_v.json")"

# Errors: status 2, exactly one line on standard error, nothing on standard output (no window, no dump).
expect_error() {  # WANT_LINE ARGS...
  local want="$1"; shift
  "$quorvex" --headless --script "$dir/show.txt" "$@" >"$dir/out" 2>"$dir/err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$*: status $status, expected 2"
  [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "$*: not one line: $(cat "$dir/err")"
  grep -qxF -- "$want" "$dir/err" || fail "$*: got '$(cat "$dir/err")', expected '$want'"
  [ ! -s "$dir/out" ] || fail "$*: wrote output"
}
printf '{\n  "rows": [\n    {"kind": "text", "label": "A"}\n    {"kind": "text", "label": "B"}\n  ]\n}\n' >"$dir/bad.json"
expect_error "quorvex: $dir/bad.json:4:5: not JSON: syntax error while parsing array - unexpected '{'; expected ']'" \
  --form "$dir/bad.json"
expect_error "quorvex: $dir/none.json: cannot read: No such file or directory" --form "$dir/none.json"
expect_error "quorvex: --values needs --form (examples/demo.json is the demo form as a file)" --values "$dir/v.json"
expect_error "quorvex: --form needs a file name" --form=
printf '{"Last name:": "Smith", "Pears:": 3}\n' >"$dir/w.json"
cp "$dir/w.json" "$dir/w.keep"
expect_error "quorvex: $dir/w.json: \"Pears:\": the form has no value row with this id or label" \
  --form "$examples/demo.json" --values "$dir/w.json"
cmp -s "$dir/w.json" "$dir/w.keep" || fail "the mismatched values file was changed"
printf '{"Last name:": 5}\n' >"$dir/w.json"
expect_error "quorvex: $dir/w.json: \"Last name:\": a text row's value must be a string" \
  --form "$examples/demo.json" --values "$dir/w.json"
echo "values e2e: ok"
