#!/bin/bash
# The program's windows as a desktop sees them, under a real window manager
# (openbox on Xvfb) at 800x600, 1920x1080 and 3840x2160: the splash a splash
# window that no taskbar lists, as high as the screen and drawn to its
# bottom; each message of the start whole on the screen
# and centred over the splash; the main window in the full-screen state,
# listed once, given up for another window, minimised and restored; the
# Save dialog whole on the screen, and its question before a file is
# replaced whole and centred over it; closing the main window the desktop's
# way ends the program and writes no settings.
# Under icewm at those sizes and 1366x768: the splash whole and centred, the main
# window in the full-screen state, listed once, minimised and restored.
# Then with no window manager and under twm, which has no full-screen state,
# at 800x600, 1366x768 and 1920x1080: the splash whole and centred, the main
# window covering the screen, "Esc" drawn on the screen, and clicking it and
# then "Ok" of the closing screen ends the program with the settings written.
#     finestre_x11.sh PROGRAM SHIPPED_DATA_FOLDER
# Without the X tools it says which are missing and skips (exit 77); under CI
# (CI=true) it fails instead.
set -uo pipefail
programma=$(realpath -- "$1")
distribuiti=$(realpath -- "$2")

mancano=()
for c in Xvfb:xvfb openbox:openbox icewm:icewm twm:twm xprop:x11-utils xwininfo:x11-utils xmessage:x11-utils xwd:x11-apps \
         wmctrl:wmctrl xdotool:xdotool; do
    command -v "${c%%:*}" >/dev/null 2>&1 || mancano+=("${c%%:*} (Debian package ${c#*:})")
done
if [[ ${#mancano[@]} -gt 0 ]]; then
    if [[ ${CI:-} == true ]]; then
        echo "FAILED: the windows cannot be checked under a window manager, missing: ${mancano[*]}" >&2
        exit 1
    fi
    echo "Skipped: the windows were not checked under a window manager, missing: ${mancano[*]}"
    exit 77
fi

prova=$(mktemp -d)
pidX=
pidWM=
pidP=
pidM=
finisci() {
    # Only what still runs: a number reaped earlier may be another's by now.
    kill $(jobs -p) 2>/dev/null
    wait 2>/dev/null
    rm -rf "$prova"
}
trap finisci EXIT
errori=0
sbaglio() { echo "FAILED ($desktop, $dimensione): $*" >&2; errori=1; }

# A program beside its shipped data, as installed.
mkdir -p "$prova/usr/bin" "$prova/usr/share/velmorakov"
cp "$programma" "$prova/usr/bin/velmorakov"
cp -r "$distribuiti" "$prova/usr/share/velmorakov/"

# Waits for a command to succeed, trying every 0.1 s: up to N tries, 3000
# (5 minutes, which only a program that hangs takes, however busy the
# machine) for aspetta, 10 (1 s) for aspettaPoco.
aspettaVolte() {
    local volte=$1
    shift
    for _ in $(seq "$volte"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
aspetta() { aspettaVolte 3000 "$@"; }
aspettaPoco() { aspettaVolte 10 "$@"; }
# The windows on the screen: those the window manager lists, or without a
# list (no window manager, twm) every one mapped.
finestre() {
    if [[ $desktop == openbox || $desktop == icewm ]]; then
        xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'
    else
        xdotool search --onlyvisible --classname velmorakov 2>/dev/null | xargs -r printf '0x%x\n'
    fi
}
# The program's windows on the screen, of the type given: the first
# standard one named (KDE's own, and the fallbacks after it, are not
# openbox's).
delTipo() {
    local w t
    for w in $(finestre); do
        xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"VelmoraKOV"' || continue
        t=$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/^[^=]*=//' | grep -o '\b_NET_WM_WINDOW_TYPE_[A-Z]*' | head -1)
        [[ $t == "_NET_WM_WINDOW_TYPE_$1" ]] && echo "$w"
    done
}
# Closes a window as the desktop does, until it is gone (asked again every
# second, for up to 5 minutes).
chiudi() {
    for _ in $(seq 300); do
        wmctrl -i -c "$1" 2>/dev/null
        aspettaPoco eval "! finestre | grep -qx $1" && return 0
    done
    return 1
}
# What a taskbar lists: a normal window, not a dialog of another, not asked
# to be left out.
voci() {
    local w n=0
    for w in $(delTipo NORMAL); do
        xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' && continue
        xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
        n=$((n + 1))
    done
    echo $n
}
una() { [[ $(delTipo "$1" | wc -l) -eq 1 ]]; }
# A window's place with its frame: x y width height.
cornice() {
    local info x y l h e
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    l=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    read -r -a e < <(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]\+' | tr '\n' ' ')
    [[ ${#e[@]} -eq 4 ]] || e=(0 0 0 0)
    echo $((x - e[0])) $((y - e[2])) $((l + e[0] + e[1])) $((h + e[2] + e[3]))
}
# Whole on the screen, and when a centre is given, centred on it (what is
# placed before the window manager adds a frame is the window within it:
# the frame's title bar lifts its middle a little).
intera() {
    local nome=$1 x y l h
    read -r x y l h < <(cornice "$2")
    ((x >= 0 && y >= 0 && x + l <= L && y + h <= H)) ||
        sbaglio "$nome not whole on the screen: ${l}x$h at $x,$y"
    if [[ $# -gt 2 ]]; then
        local dx=$((x + l / 2 - $3)) dy=$((y + h / 2 - $4))
        ((dx >= -10 && dx <= 10 && dy >= -20 && dy <= 10)) ||
            sbaglio "$nome not centred where the user looks ($3,$4): ${l}x$h at $x,$y"
    fi
    echo "  $nome: ${l}x$h at $x,$y"
}
# The splash whole and centred: as high as the screen, and its picture drawn
# down to the plate under its last line, centred (a window manager that
# keeps a window off its task bar cuts that).
splashIntero() {
    local x y l h
    intera splash "$1" $((L / 2)) $((H / 2))
    read -r x y l h < <(cornice "$1")
    ((h == H)) || sbaglio "the splash is not as high as the screen: ${l}x$h"
    read -r x y < <(pixel 13845 11130)
    ((H == 768)) && x=$((x + (L - 1024) / 2))
    aspettaPoco dipinto "$x" "$y" 1a2238 || sbaglio "the splash is cut at the bottom: $(colore "$x" "$y") at $x,$y"
}
# The program stopped while its splash is looked at: on a busy machine the
# hand-over 2 s later would otherwise come before the look. It runs a
# moment at a time until the colour is drawn at x y.
dipinto() {
    coloreA "$@" && return 0
    kill -CONT "$pidP" 2>/dev/null
    sleep 0.05
    kill -STOP "$pidP" 2>/dev/null
    coloreA "$@"
}
stato() { xprop -id "$1" _NET_WM_STATE WM_STATE; }
finito() { ! kill -0 "$pidP" 2>/dev/null; }
# A place in designed twips of the main window, in pixels: x y. A screen
# 768 pixels high keeps the designed layout, whatever its width.
pixel() {
    if ((H == 768)); then echo $(($1 / 15)) $(($2 / 15)); else echo $(($1 * L / 15360)) $(($2 * H / 11520)); fi
}
# The colour drawn on the screen at pixel x y, as RRGGBB.
colore() {
    local f=$prova/schermo.xwd b
    xwd -root -silent >"$f" || return 1
    campo() { od -An -tu4 --endian=big -j $(($1 * 4)) -N4 "$f" | tr -d ' '; }
    local inizio=$(($(campo 0) + $(campo 19) * 12)) lsb=$(($(campo 7) == 0)) n=$(($(campo 11) / 8))
    read -r -a b < <(od -An -tx1 -j $((inizio + $2 * $(campo 12) + $1 * n)) -N "$n" "$f")
    if ((lsb)); then echo "${b[2]}${b[1]}${b[0]}"; else echo "${b[n - 3]}${b[n - 2]}${b[n - 1]}"; fi
}
coloreA() { [[ $(colore "$1" "$2") == "$3" ]]; }
# How wide the title drawn in a window's title bar is, in pixels: from the
# first to the last column, past the bar's icon and before its buttons,
# where some row differs from the bar's own colour at its left.
titolo() {
    local f=$prova/schermo.xwd x y l h riga primo=-1 ultimo=-1 i j d
    read -r x y l h < <(cornice "$1")
    xwd -root -silent >"$f" || return 1
    campo() { od -An -tu4 --endian=big -j $(($1 * 4)) -N4 "$f" | tr -d ' '; }
    local inizio=$(($(campo 0) + $(campo 19) * 12)) n=$(($(campo 11) / 8)) bpl=$(campo 12)
    local da=$((x + 24)) quanti=$((l - 24 - 70))
    for ((riga = y + 4; riga < y + 16; riga++)); do
        read -r -a b < <(od -An -v -tu1 -w$((quanti * n)) -j $((inizio + riga * bpl + da * n)) -N $((quanti * n)) "$f")
        for ((i = 1; i < quanti; i++)); do
            d=0
            for j in 0 1 2; do
                ((d += b[i * n + j] > b[j] ? b[i * n + j] - b[j] : b[j] - b[i * n + j]))
            done
            ((d > 90)) || continue
            ((primo < 0 || i < primo)) && primo=$i
            ((i > ultimo)) && ultimo=$i
        done
    done
    echo $((ultimo - primo))
}

# One start in a home of its own: `attesi` messages, each closed as the
# desktop closes a window, then the main window; the settings file in
# `impostazioni`, when given, is left as it was.
avvio() {
    local casa=$1 attesi=$2 impostazioni=${3:-} prima= w splash m principale finestraM x y l h
    [[ -n $impostazioni ]] && prima=$(sha256sum <"$impostazioni")
    HOME=$casa XDG_DATA_HOME= QT_QPA_PLATFORM=xcb "$prova/usr/bin/velmorakov" >"$prova/programma.log" 2>&1 &
    pidP=$!
    local sx=0 sy=0 sl=$L sh=$H
    if aspetta una SPLASH; then
        kill -STOP "$pidP"
        splash=$(delTipo SPLASH)
        read -r sx sy sl sh < <(cornice "$splash")
        splashIntero "$splash"
        [[ $(voci) -eq 0 ]] || sbaglio "the taskbar lists the splash"
        kill -CONT "$pidP"
    else
        sbaglio "no splash window (of type _NET_WM_WINDOW_TYPE_SPLASH)"
    fi
    for ((i = 1; i <= attesi; i++)); do
        aspetta una DIALOG || { sbaglio "message $i of $attesi did not open"; kill $pidP; return; }
        m=$(delTipo DIALOG)
        intera "message $i" "$m" $((sx + sl / 2)) $((sy + sh / 2))
        chiudi "$m" || sbaglio "message $i did not close"
    done
    aspetta una NORMAL || {
        sbaglio "no main window: $(for w in $(finestre); do xprop -id "$w" WM_NAME _NET_WM_WINDOW_TYPE; done)
$(cat "$prova/programma.log")"
        kill $pidP
        return
    }
    principale=$(delTipo NORMAL)
    aspetta eval 'stato $principale | grep -q _NET_WM_STATE_FULLSCREEN' ||
        sbaglio "the main window is not in the full-screen state: $(stato "$principale")"
    [[ -z $(delTipo DIALOG) ]] || sbaglio "a message more than the $attesi expected"
    [[ $(voci) -eq 1 ]] || sbaglio "the taskbar lists $(voci) windows with the splash still there"
    aspetta eval '[[ -z $(delTipo SPLASH) ]]' || sbaglio "the splash stays"
    [[ $(voci) -eq 1 ]] || sbaglio "the taskbar lists $(voci) windows"
    [[ $(cornice "$principale") == "0 0 $L $H" ]] || sbaglio "the main window does not cover the screen: $(cornice "$principale")"

    # Another window takes the front, then the main window comes back.
    xmessage -name altra -center altra &
    pidM=$!
    aspetta eval 'finestraM=$(xdotool search --classname altra | head -1); [[ -n $finestraM ]]'
    wmctrl -i -a "$finestraM"
    aspetta eval 'xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf "0x%x" "$finestraM")"' ||
        sbaglio "another window does not take the front"
    [[ $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -1) == $(printf "0x%x" "$finestraM") ]] ||
        sbaglio "another window stays under the main window"
    kill $pidM
    xdotool windowminimize "$principale"
    aspetta eval 'stato $principale | grep -q "window state: Iconic"' || sbaglio "the main window does not minimise"
    wmctrl -i -a "$principale"
    aspetta eval 'stato $principale | grep -q "window state: Normal"' || sbaglio "the main window does not restore"
    stato "$principale" | grep -q _NET_WM_STATE_FULLSCREEN || sbaglio "restored, the main window is not full screen"
    [[ $(cornice "$principale") == "0 0 $L $H" ]] || sbaglio "restored, the main window does not cover the screen"
    echo "  main window: full screen, listed once, behind another window and back, minimised and restored"

    # "Save", at its place on the main page; the title bars read are
    # openbox's.
    if [[ $desktop == openbox ]]; then
        sleep 0.5
        read -r x y < <(echo $((1747 * L / 15360)) $((2430 * H / 11520)))
        xdotool mousemove "$x" "$y" click 1
        if aspetta una DIALOG; then
            m=$(delTipo DIALOG)
            intera "Save dialog" "$m" $((L / 2)) $((H / 2))
            # A file that is there: the question before it is replaced, whole
            # and over the dialog (openbox itself places a dialog's dialog, its
            # title bar a little above the middle); No goes back to the dialog.
            local q s t
            read -r x y l h < <(cornice "$m")
            t=$(titolo "$m")
            echo c\'era >"$prova/esistente.txt"
            wmctrl -i -a "$m"
            aspetta eval 'xprop -root _NET_ACTIVE_WINDOW | grep -q "$m"'
            sleep 0.3
            xdotool key ctrl+a
            xdotool type --delay 5 "$prova/esistente.txt"
            xdotool key Return
            if aspetta eval '[[ $(delTipo DIALOG | wc -l) -eq 2 ]]'; then
                q=$(delTipo DIALOG | grep -vx "$m")
                intera "replace question" "$q"
                # The same title, drawn as wide as over the dialog: not cut.
                aspetta eval '(( $(titolo $q) >= t - 2 ))' ||
                    sbaglio "the replace question's title is cut: $(titolo "$q") pixels wide, $t over the dialog"
                read -r -a s < <(cornice "$q")
                ((s[0] + s[2] / 2 - x - l / 2 >= -10 && s[0] + s[2] / 2 - x - l / 2 <= 10 &&
                    s[1] + s[3] / 2 - y - h / 2 >= -30 && s[1] + s[3] / 2 - y - h / 2 <= 10)) ||
                    sbaglio "the replace question is not over the Save dialog: ${s[*]}, the dialog $x $y $l $h"
                xdotool key Escape
                aspetta una DIALOG || sbaglio "No did not go back to the Save dialog"
            else
                sbaglio "no question before replacing a file"
            fi
            chiudi "$m" || sbaglio "the Save dialog did not close"
        else
            sbaglio "no Save dialog"
        fi
    fi

    wmctrl -i -c "$principale"
    aspetta finito || { sbaglio "closing the main window did not end the program"; kill $pidP; }
    wait $pidP 2>/dev/null
    [[ -z $impostazioni || $(sha256sum <"$impostazioni") == "$prima" ]] || sbaglio "closing wrote the settings"
    echo "  closed by the desktop: the program ended, no settings written"
}

# Where no full-screen state is granted: the splash whole and centred, the
# main window over the whole screen with "Esc" drawn at its place, and Esc,
# Ok ending the program with the settings written.
senzaSchermoIntero() {
    local casa=$prova/casa_${desktop}_$dimensione splash principale x y
    local impostazioni=$casa/.local/share/VelmoraKOV/Dati/Impostazioni.txt
    mkdir -p "$casa"
    HOME=$casa XDG_DATA_HOME= QT_QPA_PLATFORM=xcb "$prova/usr/bin/velmorakov" >"$prova/programma.log" 2>&1 &
    pidP=$!
    if aspetta una SPLASH; then
        kill -STOP "$pidP"
        splash=$(delTipo SPLASH)
        splashIntero "$splash"
        kill -CONT "$pidP"
    else
        sbaglio "no splash window"
    fi
    aspetta una NORMAL || { sbaglio "no main window: $(cat "$prova/programma.log")"; kill $pidP; return; }
    principale=$(delTipo NORMAL)
    # The splash goes 2 s after the hand-over; until then it is in front.
    aspetta eval '[[ -z $(delTipo SPLASH) ]]' || sbaglio "the splash stays"
    aspetta eval '[[ $(cornice $principale) == "0 0 $L $H" ]]' ||
        sbaglio "the main window does not cover the screen: $(cornice "$principale")"
    # "Esc", light red, at its place: left of its caption, half way down.
    read -r x y < <(pixel $((13920 + 150)) $((10800 + 247)))
    aspetta coloreA "$x" "$y" ffc0c0 || {
        sbaglio "no \"Esc\" on the screen at $x,$y: $(colore "$x" "$y")"
        kill $pidP
        wait $pidP 2>/dev/null
        return
    }
    read -r x y < <(pixel $((13920 + 625)) $((10800 + 247)))
    xdotool mousemove "$x" "$y" click 1
    # The closing screen's green, right of its picture under its text.
    read -r x y < <(pixel 9500 10700)
    aspetta coloreA "$x" "$y" 9cc09e || sbaglio "\"Esc\" did not open the closing screen: $(colore "$x" "$y") at $x,$y"
    read -r x y < <(pixel $((11160 + 427)) $((10560 + 247)))
    xdotool mousemove "$x" "$y" click 1
    if aspetta finito; then
        [[ -s $impostazioni ]] || sbaglio "\"Ok\" did not write the settings"
        echo "  the main window covers the screen; Esc, Ok ended the program and wrote the settings"
    else
        sbaglio "\"Ok\" did not end the program"
        kill $pidP
    fi
    wait $pidP 2>/dev/null
}

# A display of the size given, with the desktop given: openbox, icewm, twm or none.
schermo() {
    desktop=$1
    dimensione=$2
    L=${dimensione%x*}
    H=${dimensione#*x}
    echo "$dimensione, $desktop:"
    rm -f "$prova/display"
    Xvfb -displayfd 3 -screen 0 "${dimensione}x24" -nolisten tcp 3>"$prova/display" 2>/dev/null &
    pidX=$!
    aspetta test -s "$prova/display" || { sbaglio "Xvfb did not start"; return 1; }
    export DISPLAY=:$(cat "$prova/display")
    # The number can be read before the server takes connections; a window
    # manager started then fails to open the display.
    aspetta eval 'xprop -root _NET_SUPPORTED >/dev/null 2>&1' || { sbaglio "Xvfb takes no connection"; return 1; }
    case $desktop in
    icewm)
        HOME=$prova icewm >"$prova/wm.log" 2>&1 &
        pidWM=$!
        aspetta eval 'wmctrl -m 2>/dev/null | grep -qi icewm' || { sbaglio "icewm did not start: $(cat "$prova/wm.log")"; return 1; }
        ;;
    openbox)
        HOME=$prova openbox --sm-disable >"$prova/wm.log" 2>&1 &
        pidWM=$!
        aspetta eval 'wmctrl -m 2>/dev/null | grep -q Openbox' || { sbaglio "openbox did not start: $(cat "$prova/wm.log")"; return 1; }
        ;;
    twm)
        # Placing each window without waiting for a click; the server's own
        # font, as Xvfb may have no other.
        printf 'RandomPlacement\n%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont >"$prova/twmrc"
        twm -f "$prova/twmrc" >"$prova/wm.log" 2>&1 &
        pidWM=$!
        # twm takes the root's substructure redirect when it manages it.
        aspetta eval "xwininfo -root -children | grep -q '^ *[1-9][0-9]* child'"
        ;;
    esac
}
chiudiSchermo() {
    kill $pidWM $pidX 2>/dev/null
    wait $pidWM $pidX 2>/dev/null
    pidWM=
    pidX=
}

desktop=
dimensione=
for dimensione in 800x600 1920x1080 3840x2160; do
    schermo openbox "$dimensione" || break

    # No data folder can be made: the start says so.
    casa=$prova/casa_$dimensione
    mkdir -p "$casa/.local"
    : >"$casa/.local/share"
    echo " a data folder that cannot be made"
    avvio "$casa" 1
    # The user's folder with settings it cannot read, and an earlier
    # version's folder with other settings beside the program: the start
    # says both.
    casa=$prova/utente_$dimensione
    mkdir -p "$casa/.local/share/VelmoraKOV/Dati"
    printf 'illeggibile' >"$casa/.local/share/VelmoraKOV/Dati/Impostazioni.txt"
    mkdir -p "$prova/usr/share/VelmoraKOV/Dati"
    printf '"altre"\r\n' >"$prova/usr/share/VelmoraKOV/Dati/Impostazioni.txt"
    echo " unreadable settings and an earlier version's folder"
    avvio "$casa" 2 "$casa/.local/share/VelmoraKOV/Dati/Impostazioni.txt"
    rm -r "$prova/usr/share/VelmoraKOV"
    chiudiSchermo
done
# icewm keeps a window off its task bar unless it is in the full-screen
# state: the splash whole and the main window as under openbox.
for dimensione in 800x600 1366x768 1920x1080 3840x2160; do
    schermo icewm "$dimensione" || break
    casa=$prova/casa_icewm_$dimensione
    mkdir -p "$casa"
    avvio "$casa" 0
    chiudiSchermo
done
for desktop in none twm; do
    for dimensione in 800x600 1366x768 1920x1080; do
        schermo "$desktop" "$dimensione" || break 2
        senzaSchermoIntero
        chiudiSchermo
    done
done
[[ $errori -eq 0 ]] && echo "The windows are whole and where the user looks, with a window manager or none"
exit $errori
