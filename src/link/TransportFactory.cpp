/*
 * Picks the transport the program talks through. The text of TUNBOX_SIMULATED_UNIT is split into a
 * version before the first comma and comma-separated items, each cut at its first '=' into a name
 * and an optional value and handed to ApplyFaultOption; problems are kept as text lines.
 * ParseSimulatedUnit prints those as warnings, and CreateTransport builds a SimulatedUnit with the
 * faults or falls back to the USB transport.
 */
#include "link/TransportFactory.h"

#include "link/LibusbTransport.h"
#include "link/SimulatedUnit.h"
#include "link/UsbIds.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace tunbox {

std::optional<std::uint8_t> ParseFirmwareVersion(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Rejects "", "104x" and "256"; from_chars stops at the first non-digit, so trailing text
    // shows as end not reaching the end of text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// Without a comma, comma is npos, the whole text is the version and the loop below never runs.
SimulatedUnitReading ReadSimulatedUnit(std::string_view text) {
    SimulatedUnitReading reading;
    const auto comma = text.find(',');
    const auto version = ParseFirmwareVersion(text.substr(0, comma));
    if (!version) {
        reading.problems.push_back("\"" + std::string(text.substr(0, comma)) +
                                   "\" (expected a firmware version 0..255 first)");
        return reading;
    }
    SimulatedUnitRequest request{*version, {}};
    // For "104,fail-read=40,bad-crc": items "fail-read=40" (value "40") and then "bad-crc" (no
    // value), the last one running to the end because end is npos there.
    for (auto start = comma; start != std::string_view::npos;) {
        const auto end = text.find(',', start + 1);
        const std::string_view item = text.substr(start + 1, end - (start + 1));
        start = end;
        const auto equals = item.find('=');
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos)
            value = item.substr(equals + 1);
        const std::string problem = ApplyFaultOption(request.faults, item.substr(0, equals), value);
        if (!problem.empty())
            reading.problems.push_back("\"" + std::string(item) + "\" (" + problem + ")");
    }
    // The request is kept even when some options were left out.
    reading.request = std::move(request);
    return reading;
}

std::optional<SimulatedUnitRequest> ParseSimulatedUnit(std::string_view text,
                                                       std::ostream& warnings) {
    SimulatedUnitReading reading = ReadSimulatedUnit(text);
    // A bad version drops the whole variable, not only that part.
    if (!reading.request) {
        warnings << "tunbox: ignoring TUNBOX_SIMULATED_UNIT=\"" << text
                 << "\" (expected a firmware version 0..255, then fault options); using USB\n";
        return std::nullopt;
    }
    for (const std::string& problem : reading.problems)
        warnings << "tunbox: ignoring " << problem << " in TUNBOX_SIMULATED_UNIT\n";
    return std::move(reading.request);
}

std::unique_ptr<Transport> CreateTransport(const char* simulatedUnit, const char* usbIds,
                                           std::ostream& warnings,
                                           std::span<const std::uint8_t> simulatedSettings) {
    // An unset or rejected simulated-unit variable falls through to USB.
    if (simulatedUnit != nullptr) {
        if (const auto request = ParseSimulatedUnit(simulatedUnit, warnings)) {
            auto unit = std::make_unique<SimulatedUnit>(request->version, simulatedSettings);
            // Applied after the settings constructor, so a memory file and settings bytes override
            // the factory settings.
            unit->ApplyOptions(request->faults);
            return unit;
        }
    }
    return std::make_unique<LibusbTransport>(UsbIdsFromEnvironment(usbIds, warnings));
}

std::unique_ptr<Transport> CreateTransport(std::span<const std::uint8_t> simulatedSettings) {
    // Both variables are read at each call; warnings go to stderr.
    return CreateTransport(std::getenv("TUNBOX_SIMULATED_UNIT"), std::getenv("TUNBOX_USB_IDS"),
                           std::cerr, simulatedSettings);
}

} // namespace tunbox
