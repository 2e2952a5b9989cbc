# Gadget units, jobs and checks for the cases in cases.sh (busybox sh).

# The ids the gadget units show on the bus, handed to the program as a user
# with a real unit would.
UNIT_IDS=1209:0001
export TUNBOX_USB_IDS=$UNIT_IDS
DATA=/tmp/data
# The command line's data folder (conf/, reg/, base/), made anew for each case.
CLI_DATA=/tmp/cli
OUT=/tmp/job.out
PASSED=0
FAILED=0
mkdir -p $DATA

# --- gadget units -----------------------------------------------------------

# unit_create NAME: a configfs gadget with one FunctionFS function, its file
# system at /dev/ffs-NAME.
unit_create() {
    g=/sys/kernel/config/usb_gadget/$1
    mkdir $g
    echo 0x${UNIT_IDS%:*} >$g/idVendor
    echo 0x${UNIT_IDS#*:} >$g/idProduct
    mkdir $g/strings/0x409
    echo Tunbox >$g/strings/0x409/manufacturer
    echo "Test unit" >$g/strings/0x409/product
    echo $1 >$g/strings/0x409/serialnumber
    mkdir $g/configs/c.1 $g/functions/ffs.$1
    ln -s $g/functions/ffs.$1 $g/configs/c.1/
    mkdir /dev/ffs-$1
    mount -t functionfs $1 /dev/ffs-$1
}

# unit_ctl NAME COMMAND...: one command to the running gadget program (see
# its main.cpp); fails with its reply unless that is "ok".
unit_ctl() {
    name=$1
    shift
    reply=$(timeout 60 sh -c 'echo "$1" >"$2" && read -r r <"$3" && echo "$r"' - "$*" \
        /run/$name.ctl /run/$name.ctl.ack)
    [ "$reply" = ok ] && return 0
    WHY="unit $name, '$*': ${reply:-no reply}"
    return 1
}

# unit_start NAME UDC MEMORY [OPTION...]: the gadget program serves NAME on
# device controller UDC with the memory and version in file MEMORY. Returns
# once the host has configured it, unless OPTION holds --no-bind.
unit_start() {
    name=$1 udc=$2 memory=$3
    shift 3
    rm -f /run/$name.ctl /run/$name.ctl.ack
    tunbox-usb-gadget --ffs /dev/ffs-$name --udc-file /sys/kernel/config/usb_gadget/$name/UDC \
        --udc $udc --control /run/$name.ctl --memory $memory "$@" 2>>/tmp/$name.log &
    RUNNING_UNITS="$RUNNING_UNITS $name:$!"
    n=0
    while [ ! -p /run/$name.ctl.ack ]; do
        n=$((n + 1))
        [ $n -le 200 ] || { WHY="unit $name did not start: $(cat /tmp/$name.log)"; return 1; }
        sleep 0.05
    done
    case " $* " in *" --no-bind "*) return 0 ;; esac
    unit_ctl $name wait-enabled 15000
}

# Stops every unit started since the last call.
units_stop() {
    for unit in $RUNNING_UNITS; do
        unit_ctl ${unit%:*} quit || kill ${unit#*:}
        wait ${unit#*:}
    done
    RUNNING_UNITS=
}

# fresh_unit [OPTION...]: unit0 on the first bus, starting from $DATA/start.
fresh_unit() {
    unit_start unit0 dummy_udc.0 $DATA/start "$@"
}

# --- jobs -------------------------------------------------------------------

# job EXPECTED WORD...: the command line tunbox-rpu-klt-cli (no --simulate:
# over USB) runs WORD... as a process of its own, which opens the unit,
# works and closes it again, as a script does; its JSON result and any
# message in $OUT. Fails unless its exit code is EXPECTED. Its standard
# input is no terminal (the guest's is the console), so a question is
# answered No unless --yes says otherwise; a run that hangs is ended after
# JOB_LIMIT seconds and fails its case only.
JOB_LIMIT=120
job() {
    want=$1
    shift
    JOB_START=$(now_ms)
    cli "$@" >$OUT 2>&1
    got=$?
    ended "$want" "$*"
}

cli() {
    timeout $JOB_LIMIT tunbox-rpu-klt-cli --data-dir $CLI_DATA --lang RU --json "$@" </dev/null
}

# probe EXPECTED WORD...: the probe tunbox-usb-probe runs WORD... (its own
# words and plain files of values, see probe/ProbeJobs.h). Between
# session_start and session_end it runs in the one process that connected
# there, as the window runs jobs after Connect; otherwise as a process of
# its own. Fails unless its exit code is EXPECTED.
probe() {
    want=$1
    shift
    JOB_START=$(now_ms)
    if [ -n "$SESSION" ]; then
        echo "$*" >&7
        session_result
    else
        tunbox-usb-probe "$@" >$OUT 2>&1
        got=$?
    fi
    ended "$want" "probe $*"
}

ended() {
    JOB_MS=$(($(now_ms) - JOB_START))
    [ "$got" = "$1" ] && return 0
    WHY="'$2' gave ${got:-nothing}, not $1: $(tr '\n' ' ' <$OUT)"
    return 1
}

session_result() {
    got=
    : >$OUT
    while read -r line <&8; do
        case $line in
        "exit "*) got=${line#exit } && return ;;
        esac
        echo "$line" >>$OUT
    done
}

# session_start [EXPECTED]: starts the probe's process and connects; fails
# unless that gives EXPECTED (0 by default).
session_start() {
    rm -f /tmp/jobs /tmp/results
    mkfifo /tmp/jobs /tmp/results
    tunbox-usb-probe --session </tmp/jobs >/tmp/results 2>&1 &
    SESSION=$!
    exec 7>/tmp/jobs 8</tmp/results
    session_result
    [ "$got" = "${1:-0}" ] || { WHY="session connect gave $got: $(cat $OUT)"; return 1; }
}

session_end() {
    [ -n "$SESSION" ] || return 0
    exec 7>&- 8<&-
    wait $SESSION
    SESSION=
}

# --- checks -----------------------------------------------------------------

now_ms() {
    read -r up rest </proc/uptime
    fraction=${up#*.}
    echo $((${up%.*} * 1000 + ${fraction#0} * 10))
}

# same FILE EXPECTED: the files are equal.
same() {
    cmp -s "$1" "$2" && return 0
    WHY="$1 differs from $2: $(cmp "$1" "$2" 2>&1)"
    return 1
}

# said TEXT: the last job's output holds TEXT.
said() {
    grep -q "$1" $OUT && return 0
    WHY="no '$1' in: $(tr '\n' ' ' <$OUT)"
    return 1
}

# not_said TEXT: the last job's output does not hold TEXT.
not_said() {
    grep -q "$1" $OUT || return 0
    WHY="'$1' in: $(tr '\n' ' ' <$OUT)"
    return 1
}

# took MIN MAX: the last job took MIN to MAX milliseconds.
took() {
    [ $JOB_MS -ge $1 ] && [ $JOB_MS -le $2 ] && return 0
    WHY="the job took $JOB_MS ms, not $1..$2"
    return 1
}

# unit_holds NAME MEMORY: the unit's memory and version are those of the
# memory file MEMORY (made by tunbox-usb-data memory).
unit_holds() {
    unit_ctl $1 save $DATA/saved || return 1
    same $DATA/saved $2
}

# json_file: the file the last job's JSON result names ("file").
json_file() {
    sed -n 's/.*"file":"\([^"]*\)".*/\1/p' $OUT
}

# --- cases ------------------------------------------------------------------

# run_case NAME FUNCTION: runs one case and prints its line, with NOTE if the
# case left one.
run_case() {
    case "$1" in *"$ONLY"*) ;; *) return ;; esac
    WHY=
    NOTE=
    rm -rf $CLI_DATA
    mkdir -p $CLI_DATA/conf $CLI_DATA/reg $CLI_DATA/base
    if $2; then
        PASSED=$((PASSED + 1))
        echo "PASS $1${NOTE:+ ($NOTE)}"
    else
        FAILED=$((FAILED + 1))
        echo "FAIL $1: $WHY"
        for log in /tmp/unit*.log; do
            [ -s $log ] && sed "s|^|  $(basename $log .log): |" $log
        done
    fi
    session_end
    units_stop
    rm -f /tmp/unit*.log
}
