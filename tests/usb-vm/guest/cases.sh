# The cases of `make test-usb`: the program's jobs over the real Linux USB
# stack against a gadget unit (tunbox-usb-gadget), one function each.
#
# Each `job` line is one job of the command-line front end, run by the probe
# until that lands; moving a case to it is a change of that line alone (the
# front end's words, and its file formats where the probe's are plain values).
# Jobs between session_start and session_end run in one process, as the
# window runs them after Connect: that is where a fault must leave the next
# exchange a clean start.

prepare() {
    tunbox-usb-data memory $DATA/start 104 1
    head -n 1792 $DATA/start >$DATA/reg0
    sed -n 1793,2048p $DATA/start >$DATA/set0
    tunbox-usb-data values $DATA/set1 256 2
    tunbox-usb-data values $DATA/reg1 1792 3
    tunbox-usb-data firmware $DATA/fw105 105 100
    unit_create unit0
    unit_create unit1
}

# --- every job, each a process of its own -----------------------------------

identify() {
    fresh_unit && job 0 identify && said "unit version 10_4 (104)"
}

settings_read() {
    fresh_unit && job 0 settings read --page rtr $DATA/got && same $DATA/got $DATA/set0
}

settings_write() {
    fresh_unit && job 0 settings write --page rtr $DATA/set1 &&
        unit_holds unit0 $DATA/reg0 $DATA/set1 104
}

backup_create() {
    fresh_unit && job 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

backup_restore() {
    fresh_unit && job 0 backup restore $DATA/reg1 && unit_holds unit0 $DATA/reg1 $DATA/set0 104
}

# The upload, then a new connection that finds the new version.
firmware_update() {
    fresh_unit && job 0 firmware update $DATA/fw105 && said "unit version 10_5 (105)" &&
        unit_holds unit0 $DATA/reg0 $DATA/set0 105
}

# --- faults, each followed by the next exchange on the same connection ------

# The unit stored the block; only its verdict was lost.
in_halted_before_settings_verdict() {
    fresh_unit && session_start && unit_ctl unit0 halt-in-verdict &&
        job 1 settings write --page rtr $DATA/set1 &&
        job 0 settings read --page rtr $DATA/got && same $DATA/got $DATA/set1
}

in_halted_before_upload_verdict() {
    fresh_unit && session_start && unit_ctl unit0 halt-in-verdict &&
        job 1 firmware update $DATA/fw105 &&
        job 0 identify && said "unit version 10_5"
}

# The unit refuses the rest of the stream and keeps what it had.
out_halted_in_backup_restore() {
    fresh_unit && session_start && unit_ctl unit0 halt-out 5 &&
        job 1 backup restore $DATA/reg1 &&
        job 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

out_halted_in_upload() {
    fresh_unit && session_start && unit_ctl unit0 halt-out 10 &&
        job 1 firmware update $DATA/fw105 &&
        job 0 identify && said "unit version 10_4"
}

# The unit's stream goes wrong at its start; what it still sends is drained
# before the next exchange.
bad_mark_in_backup_create() {
    fresh_unit && session_start && unit_ctl unit0 fault bad-mark &&
        job 1 backup create $DATA/got && unit_ctl unit0 clear &&
        job 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

# Zero-length packets carry no byte; the reads go on past them.
zero_length_packets_before_answers() {
    fresh_unit && session_start && unit_ctl unit0 zero-length-first &&
        job 0 identify && job 0 backup create $DATA/got && same $DATA/got $DATA/reg0 &&
        job 0 settings write --page rtr $DATA/set1 && unit_holds unit0 $DATA/reg0 $DATA/set1 104
}

# An ordinary read gives up after 3 s.
silent_unit() {
    fresh_unit && session_start && unit_ctl unit0 fault silent &&
        job 1 identify && took 2900 9000 && NOTE="gave up after $JOB_MS ms" &&
        unit_ctl unit0 clear && job 0 identify && said "unit version 10_4"
}

# A verdict after 5 s is waited for.
late_verdict() {
    fresh_unit && session_start && unit_ctl unit0 fault slow-verdict=5000 &&
        job 0 settings write --page rtr $DATA/set1 && took 5000 29000 &&
        NOTE="the write took $JOB_MS ms" &&
        unit_ctl unit0 clear && job 0 settings read --page rtr $DATA/got &&
        same $DATA/got $DATA/set1
}

# The cable is pulled in the middle of the data (the link break, the link
# initialisation, the command and the mark are 26 transfers) and plugged in
# again 300 ms later; Connect again, and the unit has what it had.
cable_pulled_in_backup_restore() {
    fresh_unit && session_start && unit_ctl unit0 unplug-after 36 300 &&
        job 1 backup restore $DATA/reg1 &&
        unit_ctl unit0 wait-enabled 15000 && job 0 connect &&
        job 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

# Connect finds a unit plugged in after the program last looked, and finds
# none once it is pulled out, though no device manager announces either.
unit_plugged_in_after_a_look() {
    fresh_unit --no-bind && session_start 4 && unit_ctl unit0 bind &&
        unit_ctl unit0 wait-enabled 15000 && job 0 connect && job 0 identify
}

# Counting the units present follows the bus between exchanges.
units_present_follow_the_bus() {
    fresh_unit --no-bind && session_start 4 && job 0 present && said "units present: 0" &&
        unit_ctl unit0 bind && unit_ctl unit0 wait-enabled 15000 &&
        job 0 present && said "units present: 1" &&
        unit_ctl unit0 unbind && job 0 present && said "units present: 0"
}

unit_pulled_out_between_connects() {
    fresh_unit && session_start && unit_ctl unit0 unbind &&
        job 4 connect && said "units found: 0" && not_said "open:"
}

# --- how many units ---------------------------------------------------------

no_unit() {
    fresh_unit --no-bind && job 4 identify && said "units found: 0"
}

two_units() {
    fresh_unit && unit_start unit1 dummy_udc.1 $DATA/start &&
        job 4 identify && said "units found: 2"
}

# --- interrupt endpoints of 64 bytes ----------------------------------------

interrupt_identify() {
    fresh_unit --interrupt && job 0 identify && said "unit version 10_4 (104)"
}

interrupt_settings_read() {
    fresh_unit --interrupt && job 0 settings read --page rtr $DATA/got &&
        same $DATA/got $DATA/set0
}

interrupt_settings_write() {
    fresh_unit --interrupt && job 0 settings write --page rtr $DATA/set1 &&
        unit_holds unit0 $DATA/reg0 $DATA/set1 104
}

# --- timing -----------------------------------------------------------------

# The long exchanges against their mandated pauses; the figures are printed,
# not judged.
timing() {
    fresh_unit && tunbox-usb-probe timing >$OUT 2>&1 || { WHY=$(cat $OUT) && return 1; }
    sed 's/^/  over USB: /' $OUT
    # The same exchanges in memory, without pauses: what the emulated
    # processor alone costs them.
    tunbox-usb-probe timing --in-memory | sed 's/^/  in memory: /'
}

run_cases() {
    prepare
    run_case "identify" identify
    run_case "settings read" settings_read
    run_case "settings write" settings_write
    run_case "backup create" backup_create
    run_case "backup restore" backup_restore
    run_case "firmware update" firmware_update
    run_case "IN halted before a settings write's verdict" in_halted_before_settings_verdict
    run_case "IN halted before an upload's verdict" in_halted_before_upload_verdict
    run_case "OUT halted in a backup restore" out_halted_in_backup_restore
    run_case "OUT halted in an upload" out_halted_in_upload
    run_case "bad mark in a backup create" bad_mark_in_backup_create
    run_case "zero-length packets before every answer" zero_length_packets_before_answers
    run_case "silent unit" silent_unit
    run_case "late verdict" late_verdict
    run_case "cable pulled in a backup restore" cable_pulled_in_backup_restore
    run_case "unit plugged in after the program looked" unit_plugged_in_after_a_look
    run_case "unit pulled out between two connects" unit_pulled_out_between_connects
    run_case "units present follow the bus" units_present_follow_the_bus
    run_case "no unit" no_unit
    run_case "two units" two_units
    run_case "interrupt endpoints: identify" interrupt_identify
    run_case "interrupt endpoints: settings read" interrupt_settings_read
    run_case "interrupt endpoints: settings write" interrupt_settings_write
    run_case "timing" timing
}
