/*
 * Keeps a unit's memory in a text file: one decimal value 0..255 per line, UnitMemoryFileSize
 * memory bytes and then an optional version line. Reading checks that the path exists and is no
 * folder, reads the whole file, trims its lines, drops blank lines at the end and converts each
 * value, reporting the first bad line or a wrong line count. Writing builds the whole text first,
 * writes it to a new temporary file beside the target and renames that over the target.
 */
#include "link/UnitMemoryFile.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

namespace tunbox {
namespace {

namespace fs = std::filesystem;

std::string_view Trimmed(std::string_view line) {
    // A line of spaces, tabs and carriage returns alone becomes empty; " 12\r" becomes "12".
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::optional<std::uint8_t> ByteValue(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || stop != end || value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// The file's lines, trimmed, without the empty lines at its end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // "1\n2\n\n" gives "1", "2", ""; the final empty line is popped below. A blank line in the
    // middle stays and later fails as a number.
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(Trimmed(text.substr(0, end)));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// A name beside `path` that no file has yet, created and opened for writing.
std::FILE* CreateTemporaryBeside(const std::string& path, std::string& name) {
    // Up to 16 random names; a name taken by another file costs one attempt.
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        name = path + suffix;
        // "x": fails rather than opening a file that is already there.
        if (std::FILE* file = std::fopen(name.c_str(), "wx"))
            return file;
        std::error_code ignored;
        // If the name is still free after the open failed, the failure was not a clash, so trying
        // again cannot help.
        if (!fs::exists(name, ignored))
            return nullptr; // the folder refuses new files
    }
    return nullptr;
}

} // namespace

UnitMemoryFileRead ReadUnitMemoryFile(const std::string& path) {
    UnitMemoryFileRead read;
    std::error_code error;
    // The error_code form does not throw; a failure other than not found falls through to the open
    // below.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        read.missing = true;
        read.error = path + " does not exist";
        return read;
    }
    if (fs::is_directory(status)) {
        read.error = path + " is a folder";
        return read;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        read.error = "cannot read " + path;
        return read;
    }

    const std::vector<std::string_view> lines = Lines(text);
    UnitMemoryContents contents;
    // Stops after one line past the memory, so an oversized file is not converted in full; a bad
    // value is reported before a wrong count.
    for (std::size_t i = 0; i < lines.size() && i <= UnitMemoryFileSize; ++i) {
        const auto value = ByteValue(lines[i]);
        if (!value) {
            read.error = path + " line " + std::to_string(i + 1) + ": \"" + std::string(lines[i]) +
                         "\" is not a number 0..255";
            return read;
        }
        if (i < UnitMemoryFileSize)
            contents.memory[i] = *value;
        else
            contents.version = *value;
    }
    // Any other count fails, even when every line was a valid number.
    if (lines.size() != UnitMemoryFileSize && lines.size() != UnitMemoryFileSize + 1) {
        read.error = path + " has " + std::to_string(lines.size()) + " lines, expected " +
                     std::to_string(UnitMemoryFileSize) + " values and an optional version";
        return read;
    }
    // Contents are only given when the whole file passed; without a version line their version
    // stays unset.
    read.contents = contents;
    return read;
}

bool WriteUnitMemoryFile(const std::string& path,
                         const std::array<std::uint8_t, UnitMemoryFileSize>& memory,
                         std::uint8_t version) {
    std::string text;
    // Up to three digits and a newline per value.
    text.reserve(4 * (UnitMemoryFileSize + 1));
    for (std::uint8_t value : memory)
        text += std::to_string(value) + '\n';
    text += std::to_string(version) + '\n';

    std::string temporary;
    // The temporary file lies beside the target, so the rename stays within one folder.
    std::FILE* file = CreateTemporaryBeside(path, temporary);
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    // Only a complete write and close replace the target; on any failure the temporary file is
    // removed and the target keeps its old text.
    if (written && closed) {
        fs::rename(temporary, path, error);
        if (!error)
            return true;
    }
    fs::remove(temporary, error);
    return false;
}

} // namespace tunbox
