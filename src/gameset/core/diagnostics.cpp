// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/diagnostics.h"

#include <algorithm>

namespace reelwit {

// Formats and collects diagnostics. FormatDiagnostic joins the file, the line when it is known,
// the severity word, and the record or category place before the message. Add appends an item and
// returns a reference to it, so callers can fill in record and category afterwards; like any
// vector element reference, it holds only until the next Add or Append. Count scans every item.
std::string FormatDiagnostic(const Diagnostic& d) {
    std::string out = d.file;
    if (d.line > 0) out += ":" + std::to_string(d.line);
    out += d.severity == Severity::Error ? ": error: " : d.severity == Severity::Warning ? ": warning: " : ": note: ";
    if (d.record >= 0) {
        out += "record " + std::to_string(d.record);
        // A positive category is shown inside the record part; a category without a record gets
        // its own prefix below.
        if (d.category > 0) out += " (category " + std::to_string(d.category) + " \"" + d.categoryName + "\")";
        out += ": ";
    } else if (d.category > 0) {
        out += "category " + std::to_string(d.category) + " \"" + d.categoryName + "\": ";
    }
    return out + d.message;
}

Diagnostic& Diagnostics::Add(Severity severity, std::string file, int line, std::string message) {
    Diagnostic d;
    d.severity = severity;
    d.file = std::move(file);
    d.line = line;
    d.message = std::move(message);
    items.push_back(std::move(d));
    return items.back();
}

int Diagnostics::Count(Severity severity) const {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [&](const Diagnostic& d) { return d.severity == severity; }));
}

}  // namespace reelwit
