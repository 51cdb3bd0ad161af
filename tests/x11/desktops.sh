#!/bin/bash
# The windows on desktops unlike the test's own, against a reference run on
# the plain X server, one case per run:
#   desktops.sh CASE TESK_EXECUTABLE TESK_LAYOUT
# Cases: no_stand_in_faces (fontconfig offers DejaVu only), desktop_font_Npt
# (a qt6ct desktop whose font is DejaVu Sans N points) and dark_scheme (a
# qt6ct desktop with a dark palette).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
case=$1 tesk=$2
load_layout "$3"
here=$(cd "$(dirname "$0")/.." && pwd)
shots=$(mktemp -d)
trap 'end_started; rm -rf "$shots"' EXIT

# colours X Y W H: how many colours that part of the screen shows.
colours() {
    import -window root -crop "$3x$4+$1+$2" +repage -format %k info:
}

# shows_a_name ID: the main window's name label shows more than its red.
shows_a_name() {
    local l t w h sx sy
    read -r l t w h < <(control_rect Frmtesk lblname)
    read -r sx sy < <(screen_point "$1" Frmtesk "$l" "$t")
    (($(colours "$sx" "$sy" "$w" "$h") > 1))
}

# shoot PREFIX: the client areas of the main window showing iron and of the
# About window, as PREFIX-main.png and PREFIX-about.png.
shoot() {
    "$tesk" &
    local pid=$! id about x y w h cw ch
    started+=("$pid")
    id=$(wait_window "$pid" "$main_title")
    xdotool type --delay 20 Fe
    click_button "$id" cmdok
    xdotool mousemove 0 0
    read -r x y w h < <(geometry "$id")
    read -r cw ch < <(client_size Frmtesk)
    wait_for 20 shows_a_name "$id" || fail "the look-up of Fe was not painted"
    grab "$x" $((y + h - ch)) "$cw" "$ch" "$shots/$1-main.png"
    click_button "$id" cmdabout
    about=$(wait_window "$pid" frmabout)
    xdotool mousemove 0 0
    read -r x y w h < <(geometry "$about")
    grab "$x" "$y" "$w" "$h" "$shots/$1-about.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# differing A B: how many pixels of two pictures differ.
differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

same_pictures() {
    local window n
    for window in main about; do
        n=$(differing "$shots/reference-$window.png" "$shots/$case-$window.png")
        [[ $n == 0 ]] || fail "$case: $n pixels of the $window window differ"
    done
}

# qt6ct SETTINGS...: a qt6ct desktop with these lines in its configuration.
qt6ct() {
    mkdir -p "$shots/config/qt6ct"
    printf '%s\n' "$@" >"$shots/config/qt6ct/qt6ct.conf"
    export XDG_CONFIG_HOME=$shots/config QT_QPA_PLATFORMTHEME=qt6ct
}

shoot reference
case $case in
no_stand_in_faces)
    export FONTCONFIG_FILE=$here/fontconfig/dejavu-only.conf
    shoot "$case"
    same_pictures
    ;;
desktop_font_*pt)
    points=${case#desktop_font_}
    qt6ct '[Appearance]' 'style=Fusion' \
        '[Fonts]' "general=\"DejaVu Sans,${points%pt},-1,5,400,0,0,0,0,0,0,0,0,0,0,1\""
    shoot "$case"
    same_pictures
    ;;
dark_scheme)
    qt6ct '[Appearance]' 'style=Fusion' 'custom_palette=true' \
        'color_scheme_path=/usr/share/qt6ct/colors/darker.conf'
    shoot "$case"
    # Buttons, the chooser and the text boxes take the dark scheme; every
    # label keeps the classic colours, pixel for pixel.
    while read -r window name index left top width height; do
        [[ $name == Label* || $name == lbl* || $name == hjl ]] || continue
        for run in reference "$case"; do
            convert "$shots/$run-main.png" -crop "${width}x${height}+$left+$top" +repage \
                "$shots/$run-label.png"
        done
        n=$(differing "$shots/reference-label.png" "$shots/$case-label.png")
        [[ $n == 0 ]] || fail "$name($index): $n pixels differ under the dark scheme"
    done < <(grep '^Frmtesk ' <<<"$layout" | grep -v ' client \| backdrop \| cells ')
    # A value field, a unit and a row caption, sampled at a corner.
    for sample in "lblgr -1 000000" "Label2 3 000080" "Label7 -1 C0C0C0"; do
        read -r name index want <<<"$sample"
        read -r left top width height < <(control_rect Frmtesk "$name" "$index")
        seen=$(convert "$shots/$case-main.png" -format "%[hex:p{$((left + width - 2)),$((top + 1))}]" info:)
        [[ ${seen:0:6} == "$want" ]] || fail "$name($index) shows #$seen, not #$want"
    done
    ;;
*) fail "no case $case" ;;
esac
echo "PASS: $case"
