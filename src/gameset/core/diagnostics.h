// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Problems found while reading, checking, packing or importing a game-set,
// each with as much of its place as is known: file, line, record, category.
#include <string>
#include <vector>

namespace reelwit {

enum class Severity { Error, Warning, Note };

struct Diagnostic {
    Severity severity = Severity::Error;
    std::string file;
    int line = 0;        // 1-based line of a text file; 0 when not known
    int record = -1;     // question record, counted from 0 as in the file
    int category = -1;   // 1..6
    std::string categoryName;
    std::string message;
};

// "FILE:LINE: error: record 12 (category 2 "Middle Ages"): message"
std::string FormatDiagnostic(const Diagnostic& d);

class Diagnostics {
public:
    std::vector<Diagnostic> items;

    Diagnostic& Add(Severity severity, std::string file, int line, std::string message);
    Diagnostic& Error(std::string file, int line, std::string message) {
        return Add(Severity::Error, std::move(file), line, std::move(message));
    }
    Diagnostic& Warning(std::string file, int line, std::string message) {
        return Add(Severity::Warning, std::move(file), line, std::move(message));
    }
    Diagnostic& Note(std::string file, int line, std::string message) {
        return Add(Severity::Note, std::move(file), line, std::move(message));
    }
    int Count(Severity severity) const;
    bool HasErrors() const { return Count(Severity::Error) > 0; }
    void Append(const Diagnostics& other) { items.insert(items.end(), other.items.begin(), other.items.end()); }
};

}  // namespace reelwit
