#!/bin/bash
# The Windows installer under Wine, run by with-wine.sh: installed silently
# per machine, then per user; each time the files, the Start-menu shortcut
# and the "Apps & features" entry are there, the installed program starts,
# and the silent uninstaller removes all three.
#   installer.sh VERSION SETUP_EXE TESK_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"
version=$1 setup=$2 exe=$3
name='Тескова таблица'
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\bg.tesk.Tesk'
# A work folder; it and the program started go on every way out.
work=$(mktemp -d)
trap 'end_started; rm -rf "$work"' EXIT

# unix_path WINDOWS_PATH
unix_path() { winepath -u "$1" 2>/dev/null; }
# folder VARIABLE: a Windows environment variable's folder, as a Unix path.
folder() { unix_path "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }

# entry ROOT: the uninstall entry under ROOT (HKLM or HKCU), in UTF-8, as
# reg export writes it: '"Name"="text"' or '"Name"=dword:00000001' a line,
# backslashes doubled. (wine reg query prints it in the console's code
# page, which has no Cyrillic.) Exported into the work folder.
entry() {
    local file=$work/entry.reg
    wine reg export "$1\\$key" "$(winepath -w "$file")" /y >/dev/null 2>&1 \
        && iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    local status=$?
    rm -f "$file"
    return $status
}

# value ENTRY LINE: ENTRY holds the line LINE.
value() {
    grep -qxF "$2" <<<"$1" || fail "uninstall entry: no $2 in:
$1"
}

# check_mode MODE [FOLDER]: installs per MODE (machine or user), into FOLDER
# (a Windows path, given as /D) or the mode's own folder, checks, removes.
check_mode() {
    local mode=$1 chosen=${2:-} root dir menu switches=(/S)
    [[ $mode == user ]] && switches+=(/CurrentUser)
    [[ -n $chosen ]] && switches+=("/D=$chosen") # NSIS takes /D last, unquoted
    wine "$setup" "${switches[@]}" || fail "$mode: setup exited with $?"
    if [[ $mode == machine ]]; then
        root=HKLM dir=$(folder ProgramFiles)/Tesk menu=$(folder ProgramData)
    else
        root=HKCU dir=$(folder LOCALAPPDATA)/Programs/Tesk menu=$(folder APPDATA)
    fi
    [[ -z $chosen ]] || dir=$(unix_path "$chosen")
    mode+=${chosen:+ into $chosen}
    menu+="/Microsoft/Windows/Start Menu/Programs/$name.lnk"
    local windir
    windir=$(winepath -w "$dir" 2>/dev/null)

    cmp -s "$exe" "$dir/tesk.exe" || fail "$mode: no tesk.exe in $dir"
    test -f "$dir/LICENSE.txt" || fail "$mode: no LICENSE.txt"
    grep -q 'FreeType' "$dir/NOTICES.txt" || fail "$mode: no NOTICES.txt with Qt's notices"
    test -f "$dir/Uninstall.exe" || fail "$mode: no Uninstall.exe"
    test -f "$menu" || fail "$mode: no Start-menu shortcut $menu"
    /usr/bin/python3 "$here/lnk_target.py" "$menu" "$windir\\tesk.exe" \
        || fail "$mode: the shortcut does not start $windir\\tesk.exe"

    local found
    found=$(entry "$root") || fail "$mode: no uninstall entry under $root"
    local exe_path=${windir//\\/\\\\}\\\\tesk.exe uninstaller=${windir//\\/\\\\}\\\\Uninstall.exe
    value "$found" "\"DisplayName\"=\"$name\""
    value "$found" "\"DisplayVersion\"=\"$version\""
    value "$found" "\"DisplayIcon\"=\"$exe_path,0\""
    value "$found" "\"UninstallString\"=\"\\\"$uninstaller\\\"\""
    value "$found" "\"QuietUninstallString\"=\"\\\"$uninstaller\\\" /S\""
    value "$found" '"NoModify"=dword:00000001'
    value "$found" '"NoRepair"=dword:00000001'
    grep -qE '^"Publisher"=".+"$' <<<"$found" || fail "$mode: no Publisher"
    # The .exe is most of the installed size.
    local size
    size=$(sed -n 's/^"EstimatedSize"=dword://p' <<<"$found")
    ((16#${size:-0} * 1024 >= $(stat -c %s "$exe"))) || fail "$mode: EstimatedSize ${size:-none} KiB"
    if [[ $mode == user ]]; then
        entry HKLM >/dev/null && fail "user: an entry for the whole machine"
    fi

    # The installed program starts; Escape ends it.
    start "$dir/tesk.exe"
    local id
    id=$(wine_window "$main_title")
    wine_focused "$id"
    xdotool key Escape
    wine_ends "$pid"

    # The uninstaller copies itself away and returns at once; what it
    # removes goes soon after.
    wine "$dir/Uninstall.exe" /S || fail "$mode: uninstaller exited with $?"
    # shellcheck disable=SC2016 # expanded by the inner bash
    wait_for 30 bash -c '! test -e "$0" && ! test -e "$1"' "$dir" "$menu" \
        || fail "$mode: left behind: $(ls -A "$dir" 2>/dev/null) $(test -e "$menu" && echo "$menu")"
    wait_for 10 bash -c "$(declare -f entry); key='$key' work='$work'; ! entry $root >/dev/null" \
        || fail "$mode: the uninstall entry stayed"
    wine reg query "HKLM\\Software\\bg.tesk.Tesk" >/dev/null 2>&1 && fail "$mode: a key left behind"
    echo "PASS: installed and removed per $mode"
}

check_mode machine
check_mode user
# A folder chosen, in either mode, ASCII or Cyrillic, folders around it made
# for it and removed with it.
check_mode user 'C:\Tools\Tesk'
check_mode user 'C:\Програми\Теск'
check_mode machine 'C:\Програми\Теск'
for made in Tools Програми; do
    wait_for 30 test ! -e "$WINEPREFIX/drive_c/$made" || fail "the uninstaller left C:\\$made behind"
done
