/*
 * Holds the two fixed rule sets that let one page model serve both settings pages, and builds a
 * page's starting state from either set. Each set is a function-local static built on first use,
 * and the prefix and initial-state helpers read through it. The RPU set wraps its mode and unpack
 * functions in lambdas, so both sets fit the signatures PageRules expects; the wrappers drop the
 * context, which the RPU functions do not take.
 */
#include "model/PageRules.h"

#include "model/ReleImage.h"
#include "model/ReleModeRules.h"
#include "model/RpuImage.h"
#include "model/RpuModeRules.h"

namespace tunbox {

namespace {

// The mask bit of an event: an event whose value is 3 gives 8.
template <typename Event> constexpr unsigned Bit(Event event) {
    return 1u << static_cast<int>(event);
}

} // namespace

// Each output starts alike: bindings get bindingCount default boxes, and an event box is enabled
// and visible unless its bit is set in a mask. For example, disabledEvents 0b101 disables events 0
// and 2.
PageState InitialState(const PageRules& rules) {
    PageState page;
    for (OutputState& out : page.outputs) {
        out.mode = rules.initialMode;
        out.bindings.assign(static_cast<size_t>(rules.bindingCount), CheckState{});
        for (int e = 0; e < EventCount; ++e) {
            out.events[e].enabled = (rules.disabledEvents & (1u << e)) == 0;
            out.events[e].visible = (rules.hiddenEvents & (1u << e)) == 0;
        }
        // Only the inversion list is filled here, with index 0 selected ("Нет ").
        out.List(OptionList::InvRele) = {ListKind::Inversion, 0, true};
    }
    return page;
}

const PageRules& ReleRules() {
    // Fields in PageRules order. The relay page starts in mode 0 with three event boxes disabled
    // and none hidden, and it offers every mode 0..6.
    static const PageRules rules = {
        {"AlarmEvent", "BoxDamage", "OnOffLine", "OnOffAllLine", "ErrorFire", "NoConnect",
         "ErrorPower", "RadioChanBlck", "DamageCD", "SelfDamage", "NoLine", "PowerCD"},
        Bit(ReleEvent::BoxDamage) | Bit(ReleEvent::NoConnect) | Bit(ReleEvent::ErrorPower),
        0,
        0, // "ПЦН тревога"
        PartitionCount,
        [](int mode) { return mode >= 0 && mode < ModeCount; },
        &ApplyReleWorkMode,
        &UnpackReleImage,
        &PackReleImage,
        &ReleCaptions,
    };
    return rules;
}

const PageRules& RpuRules() {
    // The RPU page starts with no mode selected (-1). It hides SelfDamageRPU as well as disabling
    // it, and RpuModeButtonEnabled decides which modes are offered.
    static const PageRules rules = {
        {"AlarmEventRPU", "ErrorFireRPU", "AhtungFireIIRPU", "OnOfLineRPU", "OnAllLineRPU",
         "PowerCDRPU", "DamageIIRPU", "NoLinkRPU", "RadioChanBlckRPU", "ErrorPowerRPU",
         "BoxDamageRPU", "SelfDamageRPU"},
        Bit(RpuEvent::ErrorFireRPU) | Bit(RpuEvent::PowerCDRPU) | Bit(RpuEvent::DamageIIRPU) |
            Bit(RpuEvent::SelfDamageRPU),
        Bit(RpuEvent::SelfDamageRPU),
        -1,
        SourceCount,
        &RpuModeButtonEnabled,
        // This page's rules read nothing outside the page.
        [](PageState& page, int output, const UnitContext&) { ApplyRpuWorkMode(page, output); },
        [](PageState& page, std::span<const quint32> block, const UnitContext&, ProcessEnd& end) {
            return UnpackRpuImage(page, block, end);
        },
        &PackRpuImage,
        &RpuCaptions,
    };
    return rules;
}

const char* ReleEventPrefix(ReleEvent event) {
    // Indexes by the event's value, so the enum order must match the order of eventPrefixes.
    return ReleRules().eventPrefixes[static_cast<size_t>(event)];
}

PageState ReleInitialState() {
    return InitialState(ReleRules());
}

const char* RpuEventPrefix(RpuEvent event) {
    return RpuRules().eventPrefixes[static_cast<size_t>(event)];
}

PageState RpuInitialState() {
    return InitialState(RpuRules());
}

} // namespace tunbox
