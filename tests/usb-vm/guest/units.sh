# Gadget units, jobs and checks for the cases in cases.sh (busybox sh).

# The ids the gadget units show on the bus, handed to the program as a user
# with a real unit would.
UNIT_IDS=1209:0001
export TUNBOX_USB_IDS=$UNIT_IDS
# What runs a job: the host-side probe now, the command-line front end later.
UNIT_CLI=tunbox-usb-probe
DATA=/tmp/data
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

# job EXPECTED WORD...: runs one job, its output in $OUT; fails unless its exit
# code is EXPECTED. Between session_start and session_end the jobs run in one
# process that connected once, as the window does; otherwise each job is a
# process of its own that connects first.
job() {
    want=$1
    shift
    JOB_START=$(now_ms)
    if [ -n "$SESSION" ]; then
        echo "$*" >&7
        session_result
    else
        $UNIT_CLI "$@" >$OUT 2>&1
        got=$?
    fi
    JOB_MS=$(($(now_ms) - JOB_START))
    [ "$got" = "$want" ] && return 0
    WHY="'$*' gave ${got:-nothing}, not $want: $(tr '\n' ' ' <$OUT)"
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

# session_start [EXPECTED]: starts the process and connects; fails unless that
# gives EXPECTED (0 by default).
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

# unit_holds NAME REGISTRATION SETTINGS VERSION: the unit's memory is the
# registration file, then the settings file, and it runs VERSION.
unit_holds() {
    unit_ctl $1 save $DATA/saved || return 1
    { cat $2 $3 && echo $4; } >$DATA/expected
    same $DATA/saved $DATA/expected
}

# --- cases ------------------------------------------------------------------

# run_case NAME FUNCTION: runs one case and prints its line, with NOTE if the
# case left one.
run_case() {
    case "$1" in *"$ONLY"*) ;; *) return ;; esac
    WHY=
    NOTE=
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
