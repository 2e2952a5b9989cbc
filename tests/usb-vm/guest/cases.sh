# The cases of `make test-usb`: the program's jobs over the real Linux USB
# stack against a gadget unit (tunbox-usb-gadget), one function each.
#
# Two front ends run the jobs (see `job` and `probe` in units.sh):
# - the command line tunbox-rpu-klt-cli, each job a process of its own that
#   opens the unit, works in the program's files and closes it, as a script
#   or a batch of units runs it: every job, every fault and the clean run
#   after it, the count of units, the interrupt endpoints;
# - the probe tunbox-usb-probe, where one process must go on after a fault
#   or a change on the bus, as the window does with several exchanges after
#   one Connect (session_start ... session_end), and for the timing, which
#   measures exchanges rather than a front end.
# Each fault has a case of each kind: "next run" (command line) and "same
# process" (probe).

prepare() {
    # The program's files: two registration memories as backup files, the
    # unit's settings (both pages), what its repeater page saves of them,
    # another file of that page and the settings block writing it leaves.
    tunbox-usb-data backup $DATA/reg0.rrg 1
    tunbox-usb-data backup $DATA/reg1.rrg 3
    tunbox-usb-data settings $DATA/set0.cfg 1 1
    tunbox-usb-data settings $DATA/rtr0.cfg 1 -
    tunbox-usb-data settings $DATA/rtr2.cfg 2 -
    tunbox-usb-data settings $DATA/set2.cfg 2 1
    # The unit's memory and version at the start and after each job that
    # changes it.
    tunbox-usb-data memory $DATA/start 104 $DATA/reg0.rrg $DATA/set0.cfg
    tunbox-usb-data memory $DATA/written 104 $DATA/reg0.rrg $DATA/set2.cfg
    tunbox-usb-data memory $DATA/restored 104 $DATA/reg1.rrg $DATA/set0.cfg
    tunbox-usb-data memory $DATA/updated 105 $DATA/reg0.rrg $DATA/set0.cfg
    tunbox-usb-data firmware $DATA/klt-rpu_10_5.bin 105 100
    # The probe's files: plain values, the settings block whole.
    head -n 1792 $DATA/start >$DATA/reg0
    head -n 1792 $DATA/restored >$DATA/reg1
    sed -n 1793,2048p $DATA/written >$DATA/block2
    unit_create unit0
    unit_create unit1
}

# The firmware file in base/ of the command line's data folder, where a
# user keeps it.
firmware_in_base() {
    cp $DATA/klt-rpu_10_5.bin $CLI_DATA/base/
}

# backup_create: the command line backs up unit0's registration memory for
# module 17 of object 0042; its file must hold the registration memory of
# $DATA/start and carry its name.
backup_create_checked() {
    job 0 backup create --mode rtr --module 17 --object 0042 || return 1
    backup=$(json_file)
    case $backup in
    $CLI_DATA/reg/klt_rtr_17_*_object_0042_conf_$(tail -n 1 $DATA/reg0).rrg) ;;
    *) WHY="the backup's name: '$backup'" && return 1 ;;
    esac
    same "$backup" $DATA/reg0.rrg
}

# --- every job, by the command line -----------------------------------------

identify() {
    fresh_unit && job 0 identify && said '"version":"10_4"' && said '"versionByte":104'
}

settings_read() {
    fresh_unit && job 0 settings read --page rtr $CLI_DATA/got.cfg &&
        same $CLI_DATA/got.cfg $DATA/rtr0.cfg
}

# The file goes into the repeater page's bytes; the receiver page's go back
# as the unit had them. The command line reads the block back and compares.
settings_write() {
    fresh_unit && job 0 settings write --page rtr $DATA/rtr2.cfg && said '"verified":true' &&
        unit_holds unit0 $DATA/written
}

backup_create() {
    fresh_unit && backup_create_checked
}

backup_restore() {
    fresh_unit && job 0 backup restore $DATA/reg1.rrg && said '"verified":true' &&
        unit_holds unit0 $DATA/restored
}

# Without --yes the question is answered No and nothing is written; with it
# the unit's memory is saved first (reg/auto/, conf/auto/), the image goes
# up, the command line connects again and finds the new version, and so
# does the next run.
firmware_update() {
    fresh_unit && firmware_in_base && job 5 firmware update klt-rpu_10_5.bin &&
        unit_holds unit0 $DATA/start &&
        job 0 --yes firmware update klt-rpu_10_5.bin && said '"version":"10_5"' &&
        said '"verified":true' && same $CLI_DATA/reg/auto/auto_10_4_*.rrg $DATA/reg0.rrg &&
        same $CLI_DATA/conf/auto/auto_10_4_*.cfg $DATA/set0.cfg &&
        unit_holds unit0 $DATA/updated && job 0 identify && said '"version":"10_5"'
}

# --- faults: the command line's next run ------------------------------------
# The faulty job fails with exit 1; the next process opens the unit anew,
# which was not plugged in again, and works.

# The unit stored the block; only its verdict was lost.
in_halted_before_settings_verdict_next_run() {
    fresh_unit && unit_ctl unit0 halt-in-verdict &&
        job 1 settings write --page rtr $DATA/rtr2.cfg &&
        job 0 settings read --page rtr $CLI_DATA/got.cfg && same $CLI_DATA/got.cfg $DATA/rtr2.cfg
}

in_halted_before_upload_verdict_next_run() {
    fresh_unit && firmware_in_base && unit_ctl unit0 halt-in-verdict &&
        job 1 --yes firmware update klt-rpu_10_5.bin &&
        job 0 identify && said '"version":"10_5"'
}

# The unit refuses the rest of the stream and keeps what it had.
out_halted_in_backup_restore_next_run() {
    fresh_unit && unit_ctl unit0 halt-out 5 && job 1 backup restore $DATA/reg1.rrg &&
        backup_create_checked
}

out_halted_in_upload_next_run() {
    fresh_unit && firmware_in_base && unit_ctl unit0 halt-out 10 &&
        job 1 --yes firmware update klt-rpu_10_5.bin &&
        job 0 identify && said '"version":"10_4"' && unit_holds unit0 $DATA/start
}

# The unit's stream goes wrong at its start and the process ends with what
# the unit still sends unread.
bad_mark_in_backup_create_next_run() {
    fresh_unit && unit_ctl unit0 fault bad-mark &&
        job 1 backup create --mode rtr --module 17 --object 0042 && unit_ctl unit0 clear &&
        backup_create_checked
}

# An ordinary read gives up after 3 s.
silent_unit_next_run() {
    fresh_unit && unit_ctl unit0 fault silent &&
        job 1 identify && took 2900 15000 && NOTE="gave up after $JOB_MS ms" &&
        unit_ctl unit0 clear && job 0 identify && said '"version":"10_4"'
}

# A verdict after 5 s is waited for.
late_verdict_next_run() {
    fresh_unit && unit_ctl unit0 fault slow-verdict=5000 &&
        job 0 settings write --page rtr $DATA/rtr2.cfg && took 5000 29000 &&
        said '"verified":true' && NOTE="the write took $JOB_MS ms" &&
        unit_ctl unit0 clear && job 0 settings read --page rtr $CLI_DATA/got.cfg &&
        same $CLI_DATA/got.cfg $DATA/rtr2.cfg
}

# The cable is pulled at the tenth packet of the data and plugged in again
# 300 ms later; the next run finds the unit with what it had.
cable_pulled_in_backup_restore_next_run() {
    fresh_unit && unit_ctl unit0 unplug-in-stream 10 300 &&
        job 1 backup restore $DATA/reg1.rrg &&
        unit_ctl unit0 wait-enabled 15000 && backup_create_checked
}

# --- faults: the same process goes on (the probe) ---------------------------
# After the faulty job the probe's process, still connected, runs the next
# one: what the window relies on after one Connect.

in_halted_before_settings_verdict_same_process() {
    fresh_unit && session_start && unit_ctl unit0 halt-in-verdict &&
        probe 1 settings write --page rtr $DATA/block2 &&
        probe 0 settings read --page rtr $DATA/got && same $DATA/got $DATA/block2
}

in_halted_before_upload_verdict_same_process() {
    fresh_unit && session_start && unit_ctl unit0 halt-in-verdict &&
        probe 1 firmware update $DATA/klt-rpu_10_5.bin &&
        probe 0 identify && said "unit version 10_5"
}

out_halted_in_backup_restore_same_process() {
    fresh_unit && session_start && unit_ctl unit0 halt-out 5 &&
        probe 1 backup restore $DATA/reg1 &&
        probe 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

out_halted_in_upload_same_process() {
    fresh_unit && session_start && unit_ctl unit0 halt-out 10 &&
        probe 1 firmware update $DATA/klt-rpu_10_5.bin &&
        probe 0 identify && said "unit version 10_4"
}

# What the unit still sends is drained before the next exchange.
bad_mark_in_backup_create_same_process() {
    fresh_unit && session_start && unit_ctl unit0 fault bad-mark &&
        probe 1 backup create $DATA/got && unit_ctl unit0 clear &&
        probe 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

silent_unit_same_process() {
    fresh_unit && session_start && unit_ctl unit0 fault silent &&
        probe 1 identify && took 2900 9000 && NOTE="gave up after $JOB_MS ms" &&
        unit_ctl unit0 clear && probe 0 identify && said "unit version 10_4"
}

late_verdict_same_process() {
    fresh_unit && session_start && unit_ctl unit0 fault slow-verdict=5000 &&
        probe 0 settings write --page rtr $DATA/block2 && took 5000 29000 &&
        NOTE="the write took $JOB_MS ms" &&
        unit_ctl unit0 clear && probe 0 settings read --page rtr $DATA/got &&
        same $DATA/got $DATA/block2
}

# Connect again after the cable came back, and the unit has what it had.
cable_pulled_in_backup_restore_same_process() {
    fresh_unit && session_start && unit_ctl unit0 unplug-in-stream 10 300 &&
        probe 1 backup restore $DATA/reg1 &&
        unit_ctl unit0 wait-enabled 15000 && probe 0 connect &&
        probe 0 backup create $DATA/got && same $DATA/got $DATA/reg0
}

# --- the bus between exchanges ----------------------------------------------

# Zero-length packets carry no byte; the reads go on past them.
zero_length_packets_before_answers() {
    fresh_unit && unit_ctl unit0 zero-length-first && job 0 identify && backup_create_checked &&
        job 0 settings write --page rtr $DATA/rtr2.cfg && unit_holds unit0 $DATA/written
}

# The window's Connect finds a unit plugged in after the program last
# looked, and finds none once it is pulled out, though no device manager
# announces either (the probe, one process).
unit_plugged_in_after_a_look() {
    fresh_unit --no-bind && session_start 4 && unit_ctl unit0 bind &&
        unit_ctl unit0 wait-enabled 15000 && probe 0 connect && probe 0 identify
}

# Counting the units present follows the bus between exchanges (the probe,
# one process).
units_present_follow_the_bus() {
    fresh_unit --no-bind && session_start 4 && probe 0 present && said "units present: 0" &&
        unit_ctl unit0 bind && unit_ctl unit0 wait-enabled 15000 &&
        probe 0 present && said "units present: 1" &&
        unit_ctl unit0 unbind && probe 0 present && said "units present: 0"
}

unit_pulled_out_between_connects() {
    fresh_unit && session_start && unit_ctl unit0 unbind &&
        probe 4 connect && said "units found: 0" && not_said "open:"
}

# The command line's wait, as a batch of units uses it: no unit yet, then
# one plugged in while it waits, then none once it is pulled out again.
wait_follows_the_bus() {
    fresh_unit --no-bind && job 4 wait --timeout 0 && said '"id":10008' || return 1
    JOB_START=$(now_ms)
    cli wait --timeout 60 >$OUT 2>&1 &
    waiting=$!
    sleep 3
    unit_ctl unit0 bind || { kill $waiting && wait $waiting; return 1; }
    wait $waiting
    got=$?
    ended 0 "wait --timeout 60" && NOTE="found the unit after $JOB_MS ms" && job 0 identify &&
        unit_ctl unit0 unbind && job 4 wait --timeout 0
}

# --- how many units (the command line) --------------------------------------

no_unit() {
    fresh_unit --no-bind && job 4 identify && said '"id":10008'
}

two_units() {
    fresh_unit && unit_start unit1 dummy_udc.1 $DATA/start && job 4 identify && said '"id":10010'
}

# --- interrupt endpoints of 64 bytes (the command line) ---------------------

interrupt_identify() {
    fresh_unit --interrupt && job 0 identify && said '"version":"10_4"'
}

interrupt_settings_read() {
    fresh_unit --interrupt && job 0 settings read --page rtr $CLI_DATA/got.cfg &&
        same $CLI_DATA/got.cfg $DATA/rtr0.cfg
}

interrupt_settings_write() {
    fresh_unit --interrupt && job 0 settings write --page rtr $DATA/rtr2.cfg &&
        said '"verified":true' && unit_holds unit0 $DATA/written
}

# --- timing (the probe) -----------------------------------------------------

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
    run_case "IN halted before a settings write's verdict, next run" \
        in_halted_before_settings_verdict_next_run
    run_case "IN halted before a settings write's verdict, same process" \
        in_halted_before_settings_verdict_same_process
    run_case "IN halted before an upload's verdict, next run" \
        in_halted_before_upload_verdict_next_run
    run_case "IN halted before an upload's verdict, same process" \
        in_halted_before_upload_verdict_same_process
    run_case "OUT halted in a backup restore, next run" out_halted_in_backup_restore_next_run
    run_case "OUT halted in a backup restore, same process" \
        out_halted_in_backup_restore_same_process
    run_case "OUT halted in an upload, next run" out_halted_in_upload_next_run
    run_case "OUT halted in an upload, same process" out_halted_in_upload_same_process
    run_case "bad mark in a backup create, next run" bad_mark_in_backup_create_next_run
    run_case "bad mark in a backup create, same process" bad_mark_in_backup_create_same_process
    run_case "silent unit, next run" silent_unit_next_run
    run_case "silent unit, same process" silent_unit_same_process
    run_case "late verdict, next run" late_verdict_next_run
    run_case "late verdict, same process" late_verdict_same_process
    run_case "cable pulled in a backup restore, next run" cable_pulled_in_backup_restore_next_run
    run_case "cable pulled in a backup restore, same process" \
        cable_pulled_in_backup_restore_same_process
    run_case "zero-length packets before every answer" zero_length_packets_before_answers
    run_case "unit plugged in after the program looked" unit_plugged_in_after_a_look
    run_case "unit pulled out between two connects" unit_pulled_out_between_connects
    run_case "units present follow the bus" units_present_follow_the_bus
    run_case "wait follows the bus" wait_follows_the_bus
    run_case "no unit" no_unit
    run_case "two units" two_units
    run_case "interrupt endpoints: identify" interrupt_identify
    run_case "interrupt endpoints: settings read" interrupt_settings_read
    run_case "interrupt endpoints: settings write" interrupt_settings_write
    run_case "timing" timing
}
