// SPDX-License-Identifier: GPL-3.0-or-later
// reelwit-gameset: makes, takes apart and checks the game's .RWQ game-sets.
//
//   reelwit-gameset pack SOURCE.txt [-o DIR] [--force]
//   reelwit-gameset unpack FILE.RWQ [-o FILE.txt] [--symbols THEME]
//   reelwit-gameset check [--strict] [--lint[=RULE,...]] [--min-questions N] FILE.RWQ|SOURCE.txt...
//   reelwit-gameset import (--opentdb|--csv) FILE... -o SOURCE.txt --title TITLE
//                          [--map "SOURCE CATEGORY=N[:NAME]"]... [--symbols THEME]
//   reelwit-gameset odds
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/command_line.h"
#include "gameset/core/bmp24.h"
#include "gameset/core/gameset_check.h"
#include "gameset/core/gameset_import.h"
#include "gameset/core/gameset_lint.h"
#include "gameset/core/gameset_odds.h"
#include "gameset/core/gameset_source.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/program_folder.h"
#include "symbol_painter.h"

namespace fs = std::filesystem;
using namespace reelwit;

namespace {

// Printed to standard error by Usage when the command line is wrong, and to standard output for
// -h, --help or help.
constexpr const char* kUsage =
    "usage:\n"
    "  reelwit-gameset pack SOURCE.txt [-o DIR] [--force]\n"
    "      writes NAME.RWQ, NAME.BMP and NAMEB.BMP (NAME: the source's base name in capitals)\n"
    "  reelwit-gameset unpack FILE.RWQ [-o FILE.txt] [--symbols THEME]\n"
    "      writes the source of a game-set (to standard output without -o)\n"
    "  reelwit-gameset check [--strict] [--lint[=RULE,...]] [--min-questions N] FILE.RWQ|SOURCE.txt...\n"
    "      reports every problem; exit status 1 on errors (with --strict also on warnings);\n"
    "      --lint also warns of weak questions, comparing the questions of all the files\n"
    "      given, and reports each category's levels (sources only); --lint=RULE,...\n"
    "      applies only the rules named: answer-word, answer-hint, qualifier, repeat,\n"
    "      near-duplicate, true-share, statement, dated, form, level;\n"
    "      --min-questions N warns of categories with fewer than N questions\n"
    "  reelwit-gameset import (--opentdb|--csv) FILE... -o SOURCE.txt --title TITLE\n"
    "                         [--map \"SOURCE CATEGORY=N[:NAME]\"]... [--symbols THEME]\n"
    "      makes a source from Open Trivia DB JSON or a CSV table (UTF-8 or Windows-1252,\n"
    "      columns separated by commas, semicolons or tabs)\n"
    "  reelwit-gameset odds\n"
    "      hit frequency, pay and return of both pay tables, and the share of right\n"
    "      answers at which Slot and Trivia breaks even\n"
    "  reelwit-gameset -h | --help | --version\n"
    "The game-set's name is the source's base name in capitals, at most seven characters.\n";

// Exit status 2 marks a command-line problem, which keeps it apart from status 1, used for files
// that could not be read, checked or written.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// What was wrong with the command line, then the usage: exit status 2.
int Refuse(const std::string& problem) {
    std::fprintf(stderr, "reelwit-gameset: %s\n\n", problem.c_str());
    return Usage();
}

// Lists the command/option pairs that consume the next argument. It is used only to tell "needs a
// value" apart from "unknown option" when such an option is the last argument.
bool TakesValue(const std::string& command, const std::string& option) {
    static const std::vector<std::pair<std::string, std::string>> withValue = {
        {"pack", "-o"},         {"unpack", "-o"},   {"unpack", "--symbols"}, {"check", "--min-questions"},
        {"import", "-o"},       {"import", "--title"}, {"import", "--symbols"}, {"import", "--map"},
    };
    return std::find(withValue.begin(), withValue.end(), std::pair(command, option)) != withValue.end();
}

// The argument args[i] that `command` could not read: an option it does not
// take, an option whose value is missing, or one file too many.
int RefuseArgument(const std::string& command, const std::vector<std::string>& args, std::size_t i) {
    const std::string& a = args[i];
    if (a.size() > 1 && a[0] == '-') {
        // For example, "pack -o" with nothing after it gives "pack: -o needs a value", while "pack
        // --bogus" gives "unknown option". A lone "-" is only one character long, so it is
        // reported as an unexpected argument.
        if (i + 1 == args.size() && TakesValue(command, a)) return Refuse(command + ": " + a + " needs a value");
        return Refuse(command + ": unknown option " + a);
    }
    return Refuse(command + ": unexpected argument " + a);
}

void Print(const Diagnostics& d) {
    for (const Diagnostic& item : d.items) std::fprintf(stderr, "%s\n", FormatDiagnostic(item).c_str());
}

std::string Display(const fs::path& p) { return p.string(); }

// Writes every file or none: nothing is replaced before all of them are written.
bool WriteFiles(const std::vector<std::pair<fs::path, std::string>>& files, Diagnostics& out) {
    // Each QSaveFile writes to a temporary file and only replaces the target on commit(). If any
    // open or write fails, the function returns, and the uncommitted saves are destroyed with the
    // vector, leaving every target untouched.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (const auto& [path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(QString::fromStdString(path.string()));
        if (!file->open(QIODevice::WriteOnly) ||
            file->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
            out.Error(Display(path), 0, "cannot write the file: " + file->errorString().toStdString());
            return false;
        }
        saves.push_back(std::move(file));
    }
    // Commits run only after every file has been fully written, and in the same order as files, so
    // index k names the file whose commit failed.
    for (std::size_t k = 0; k < saves.size(); ++k)
        if (!saves[k]->commit()) {
            out.Error(Display(files[k].first), 0, "cannot write the file: " + saves[k]->errorString().toStdString());
            return false;
        }
    return true;
}

// Converts the image to RGB32 and masks each pixel to 0xFFFFFF, dropping the top byte. It hands
// the pixels row by row, top row first, to EncodeBmp24.
std::string ToBmp(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) pixels.push_back(line[x] & 0xFFFFFF);
    }
    return EncodeBmp24(rgb.width(), rgb.height(), pixels);
}

// The game-set's name: the source's base name in capitals.
std::string SetName(const fs::path& source) {
    // For example, "animals.txt" gives "ANIMALS". Only the stem is used, so both the folder and
    // the extension are dropped.
    std::string name = source.stem().string();
    for (char& ch : name) ch = AsciiUpper(ch);
    return name;
}

// The game finds a game-set's pictures, sounds and saved games by the last
// seven characters of its file's base name; a longer name would pack pictures
// under a name the game never looks for.
void CheckSourceName(const std::string& name, const std::string& file, Diagnostics& out) {
    // For example, a source named geography.txt gives "GEOGRAPHY", which is nine characters, so
    // this reports an error. pack and import stop on it before reading any file.
    if (name.size() > 7)
        out.Error(file, 0, "the game-set name \"" + name + "\" has " + std::to_string(name.size()) +
                               " characters; the game names a game-set's pictures, sounds and saved games after "
                               "at most seven (it would look for " + GameSetNameFromPath(name + ".RWQ") +
                               ".BMP), so rename the source to at most seven characters before the extension");
}

void CheckPackedName(const fs::path& path, Diagnostics& out) {
    const std::string stem = path.stem().string();
    // For a .RWQ file that already exists, a long name is only a warning, so the rest of the check
    // still runs and reports.
    if (stem.size() > 7)
        out.Warning(Display(path), 0, "the base name \"" + stem + "\" has " + std::to_string(stem.size()) +
                                          " characters; the game looks for its companion files under the last seven (" +
                                          GameSetNameFromPath(path) + ".BMP, " + GameSetNameFromPath(path) + ".SAV, ...)");
}

// Reads a source file and packs it in memory; nothing on errors of form.
struct PackedSource {
    // The source as parsed from the text file.
    GameSetSource source;
    // The packed .RWQ contents, held in memory until everything has been checked.
    std::string bytes;
    // Filled by PackGameSet and handed on to CheckGameSetFile, so that findings about packed
    // records can be reported at source lines.
    std::vector<int> recordLines;
};
// Returns nullopt if the file cannot be read. It also returns nullopt if out holds any error after
// packing, including errors the caller put there earlier. An unknown theme is reported but packing
// still runs, so its errors are listed too.
std::optional<PackedSource> ReadAndPack(const fs::path& path, Diagnostics& out) {
    const auto text = ReadWholeFile(path);
    if (!text) {
        out.Error(Display(path), 0, "cannot read the file");
        return std::nullopt;
    }
    PackedSource p;
    p.source = ParseGameSetSource(*text, Display(path), out);
    if (!p.source.theme.empty() && !symbols::HasTheme(QString::fromStdString(p.source.theme)))
        out.Error(Display(path), p.source.symbolsLine,
                  "unknown symbol theme \"" + p.source.theme + "\"; the themes are " +
                      symbols::ThemeNames().join(", ").toStdString());
    const auto bytes = PackGameSet(p.source, Display(path), out, &p.recordLines);
    if (!bytes || out.HasErrors()) return std::nullopt;
    p.bytes = *bytes;
    return p;
}

// The big and small symbol sheets of a source.
bool MakeSheets(const GameSetSource& source, const fs::path& sourcePath, QImage& big, QImage& small,
                Diagnostics& out) {
    // With no sheet named, both sheets are painted from the theme at sizes 64 and 32. Named
    // pictures are looked up relative to the source's folder.
    const std::string file = Display(sourcePath);
    if (source.sheet.empty()) {
        const QString theme = QString::fromStdString(source.theme);
        big = symbols::PaintSymbolSheet(theme, 64);
        small = symbols::PaintSymbolSheet(theme, 32);
        return true;
    }
    auto load = [&](const std::string& name, int line, int size, QImage& image) {
        const fs::path path = sourcePath.parent_path() / name;
        if (!image.load(QString::fromStdString(path.string()))) {
            out.Error(file, line, "cannot read the picture " + Display(path));
            return false;
        }
        // Pictures that are too small only get a warning and are stretched up. Larger ones are
        // scaled down without any message.
        if (image.width() < size || image.height() < size)
            out.Warning(file, line,
                        "the picture " + Display(path) + " is " + std::to_string(image.width()) + " x " +
                            std::to_string(image.height()) + "; it is stretched to " + std::to_string(size) + " x " +
                            std::to_string(size));
        if (image.size() != QSize(size, size))
            image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return true;
    };
    // The big sheet is always made 192 x 192 and the small one 96 x 96.
    if (!load(source.sheet, source.symbolsLine, 192, big)) return false;
    if (!source.small.empty()) return load(source.small, source.smallLine, 96, small);
    // With no small picture named, the small sheet is the big one scaled down to 96 x 96.
    small = big.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return true;
}

// Options and the source may come in any order. The first argument not starting with '-' is the
// source, and a second such argument is refused. -o needs a following value; otherwise it falls
// through to RefuseArgument.
int Pack(const std::vector<std::string>& args) {
    fs::path source, outDir = ".";
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) outDir = args[++i];
        else if (args[i] == "--force") force = true;
        else if (source.empty() && args[i][0] != '-') source = args[i];
        else return RefuseArgument("pack", args, i);
    }
    if (source.empty()) return Refuse("pack: the SOURCE.txt to pack is missing");
    Diagnostics out;
    const std::string name = SetName(source);
    CheckSourceName(name, Display(source), out);
    // Reading and packing are skipped once the name check has failed.
    auto packed = out.HasErrors() ? std::nullopt : ReadAndPack(source, out);
    if (packed) {
        Diagnostics content;
        // No sheet info is passed, since the pictures are not written yet. The content check gets
        // its own Diagnostics, so that --force overrides only its errors; errors of form or
        // packing already made ReadAndPack return nullopt.
        CheckGameSetFile({Display(source), packed->bytes, std::nullopt, std::nullopt, &packed->recordLines}, content);
        out.Append(content);
        if (content.HasErrors() && !force) packed.reset();
    }
    QImage big, small;
    bool written = false;
    if (packed && MakeSheets(packed->source, source, big, small, out)) {
        std::error_code ec;
        // A folder that cannot be created is not reported here. It shows up as an open failure in
        // WriteFiles.
        fs::create_directories(outDir, ec);
        // Writes NAME.RWQ, NAME.BMP and NAMEB.BMP. For example, animals.txt gives ANIMALS.RWQ,
        // ANIMALS.BMP and ANIMALSB.BMP.
        written = WriteFiles({{outDir / (name + ".RWQ"), packed->bytes},
                              {outDir / (name + ".BMP"), ToBmp(big)},
                              {outDir / (name + "B.BMP"), ToBmp(small)}},
                             out);
    }
    // Every diagnostic, including warnings from a successful pack, is printed once, after writing
    // has been attempted.
    Print(out);
    if (!written) {
        std::fprintf(stderr, "%s: nothing written\n", Display(source).c_str());
        return 1;
    }
    return 0;
}

// Takes the same argument rules as Pack: the first non-option argument is the .RWQ file, and -o
// and --symbols each take the next argument.
int Unpack(const std::vector<std::string>& args) {
    fs::path input, output;
    std::string theme;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) output = args[++i];
        else if (args[i] == "--symbols" && i + 1 < args.size()) theme = args[++i];
        else if (input.empty() && args[i][0] != '-') input = args[i];
        else return RefuseArgument("unpack", args, i);
    }
    if (input.empty()) return Refuse("unpack: the FILE.RWQ to unpack is missing");
    Diagnostics out;
    const auto bytes = ReadWholeFile(input);
    if (!bytes) {
        out.Error(Display(input), 0, "cannot read the file");
        Print(out);
        return 1;
    }
    auto source = UnpackGameSet(*bytes, Display(input), out);
    if (!source) {
        Print(out);
        return 1;
    }
    // The symbol pictures are not part of the .RWQ file: name a theme, or the
    // sheets that lie beside it. A source written to a file gets copies of them
    // beside it, named without a folder; one written to standard output names
    // them by their full paths, which work wherever it is saved.
    const ProgramFolder folder(input.parent_path().empty() ? fs::path(".") : input.parent_path());
    const std::string setName = GameSetNameFromPath(input);
    std::vector<fs::path> sheets;
    // Sheets are looked for only when no --symbols is given. The small sheet is looked for only if
    // the big one exists, so sheets[0] is always the big sheet.
    if (theme.empty())
        if (const auto sheet = folder.Find(setName + ".BMP")) {
            sheets.push_back(*sheet);
            if (const auto small = folder.Find(setName + "B.BMP")) sheets.push_back(*small);
        }
    std::vector<std::pair<fs::path, std::string>> files;
    std::vector<std::string> sheetNames;
    for (const fs::path& sheet : sheets) {
        // Without -o, the source names each sheet by its absolute, normalized path written with
        // forward slashes.
        if (output.empty()) {
            sheetNames.push_back(fs::absolute(sheet).lexically_normal().generic_string());
            continue;
        }
        sheetNames.push_back(sheet.filename().string());
        const fs::path copy = output.parent_path() / sheet.filename();
        std::error_code ec;
        // If the copy would be the sheet itself, for example when unpacking beside the .RWQ, there
        // is nothing to copy. An error here, as when the copy does not exist yet, counts as not
        // equivalent.
        if (fs::equivalent(copy, sheet, ec)) continue;
        const auto picture = ReadWholeFile(sheet);
        if (!picture) {
            out.Error(Display(sheet), 0, "cannot read the file");
            continue;
        }
        // A file of that name that is already there is left alone when its bytes are identical. If
        // it differs, that is an error, which later stops every file from being written.
        if (const auto existing = ReadWholeFile(copy)) {
            if (*existing != *picture)
                out.Error(Display(copy), 0, "a different picture of that name is already there; unpack to another folder");
            continue;
        }
        files.emplace_back(copy, *picture);
    }
    // --symbols replaces whatever theme or sheets the file carried. Sheets found beside it replace
    // the theme. With neither, the source keeps what UnpackGameSet gave it.
    if (!theme.empty()) {
        source->theme = theme;
    } else if (!sheetNames.empty()) {
        source->theme.clear();
        source->sheet = sheetNames[0];
        if (sheetNames.size() > 1) source->small = sheetNames[1];
    }
    const std::string text =
        WriteGameSetSource(*source, "Reelwit game-set source, unpacked from " + input.filename().string());
    // On standard output the text is written even if copying sheets reported errors, but the exit
    // status is then 1.
    if (output.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        if (!sheetNames.empty())
            out.Note(Display(input), 0, "the source names the symbol sheets beside " + input.filename().string() +
                                            " by their full paths; with -o FILE.txt they are copied beside the source");
        Print(out);
        return out.HasErrors() ? 1 : 0;
    }
    if (out.HasErrors()) {
        Print(out);
        std::fprintf(stderr, "%s: nothing written\n", Display(output).c_str());
        return 1;
    }
    // The source goes first, so files[0] is the source and the loop below notes only the copied
    // sheets, from k = 1.
    files.insert(files.begin(), {output, text});
    std::error_code ec;
    if (!output.parent_path().empty()) fs::create_directories(output.parent_path(), ec);
    const bool written = WriteFiles(files, out);
    for (std::size_t k = 1; written && k < files.size(); ++k)
        out.Note(Display(files[k].first), 0, "copied beside the source, which names it");
    Print(out);
    if (!written) {
        std::fprintf(stderr, "%s: nothing written\n", Display(output).c_str());
        return 1;
    }
    return 0;
}

// A missing file leaves present false. A file that is present but cannot be loaded gets readable
// false and the size of the null image.
SheetInfo InspectSheet(const ProgramFolder& folder, const std::string& name) {
    SheetInfo info;
    info.name = name;
    const auto path = folder.Find(name);
    if (!path) return info;
    info.present = true;
    const QImage image(QString::fromStdString(path->string()));
    info.readable = !image.isNull();
    info.width = image.width();
    info.height = image.height();
    return info;
}

// "--lint=dated,form": the rules named; unknown names are a command-line error.
bool ParseLintRules(const std::string& list, LintOptions& options) {
    // Splits the list at commas. After the last piece, start becomes size + 1, which ends the
    // loop. For example, "dated,form" checks "dated" with start 6, then "form" with start 11 > 10.
    // An empty piece, as from a trailing comma, is looked up like any other name.
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? list.size() + 1 : comma + 1;
        const auto& names = LintRuleNames();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            std::string known;
            for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
            std::fprintf(stderr, "--lint=%s: no lint rule \"%s\"; the rules are %s\n", list.c_str(), name.c_str(),
                         known.c_str());
            return false;
        }
        options.rules.insert(name);
    }
    return true;
}

// One file given to check: what it holds and what was found in it.
struct CheckedFile {
    // The path as given on the command line.
    fs::path path;
    // Every finding for this file. Lint adds to it through a pointer.
    Diagnostics out;
    // The packed bytes, for the summary. They stay empty if the file could not be read or packed.
    std::string bytes;
    std::optional<GameSetSource> source;  // to lint
    // Set only for sources, since the per-category level report applies to sources only.
    bool hasLevels = false;
};

// The extension is compared in capitals, so .rwq and .Rwq count as packed files, and any other
// extension is read as a source. Packed files are checked along with the sheets beside them.
// Sources are checked after packing in memory.
void CheckOneFile(CheckedFile& file, int minQuestions, bool lint) {
    const fs::path& path = file.path;
    Diagnostics& out = file.out;
    std::string ext = path.extension().string();
    for (char& ch : ext) ch = AsciiUpper(ch);
    if (ext == ".RWQ") {
        const auto data = ReadWholeFile(path);
        if (!data) {
            out.Error(Display(path), 0, "cannot read the file");
            return;
        }
        file.bytes = *data;
        const ProgramFolder folder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
        const std::string setName = GameSetNameFromPath(path);
        CheckPackedName(path, out);
        CheckGameSetFile({Display(path), file.bytes, InspectSheet(folder, setName + ".BMP"),
                          InspectSheet(folder, setName + "B.BMP"), nullptr, minQuestions},
                         out);
        if (lint) {
            Diagnostics unpacking;
            // Problems found by unpacking are dropped here; the file's own findings come from
            // CheckGameSetFile above. A file that fails to unpack is simply left out of linting.
            file.source = UnpackGameSet(file.bytes, Display(path), unpacking);
        }
        return;
    }
    CheckSourceName(SetName(path), Display(path), out);
    if (auto packed = ReadAndPack(path, out)) {
        file.bytes = packed->bytes;
        CheckGameSetFile({Display(path), file.bytes, std::nullopt, std::nullopt, &packed->recordLines, minQuestions},
                         out);
        QImage big, small;
        // The sheets are made only for the diagnostics about missing or small pictures; the images
        // themselves are thrown away.
        MakeSheets(packed->source, path, big, small, out);
        file.source = std::move(packed->source);
        file.hasLevels = true;
    }
}

// The summary goes to standard output, while diagnostics go to standard error. The share is
// integer percent: 7 true-or-false out of 30 questions gives 23%. Zero questions gives 0 instead
// of dividing by zero.
void PrintSummary(const CheckedFile& file) {
    const int e = file.out.Count(Severity::Error), w = file.out.Count(Severity::Warning);
    if (const auto summary = SummarizeGameSet(file.bytes)) {
        std::string line = Display(file.path) + ": \"" + summary->title + "\", " + std::to_string(summary->questions) +
                           " questions, " + std::to_string(summary->trueFalse) + " true-or-false (" +
                           std::to_string(summary->questions ? 100 * summary->trueFalse / summary->questions : 0) +
                           "%):";
        for (const auto& [name, count] : summary->categories) line += " " + name + " " + std::to_string(count) + ";";
        std::printf("%s errors: %d, warnings: %d\n", line.c_str(), e, w);
    } else {
        std::printf("%s: errors: %d, warnings: %d\n", Display(file.path).c_str(), e, w);
    }
}

// A --min-questions value below 1, or one atoi cannot read (which gives 0), becomes 1. An unknown
// rule in --lint= returns 2 right after ParseLintRules' own message, without the usage.
int Check(const std::vector<std::string>& args) {
    bool strict = false, lint = false;
    LintOptions lintOptions;
    int minQuestions = 1;
    std::vector<CheckedFile> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--strict") strict = true;
        else if (a == "--lint") lint = true;
        else if (a.rfind("--lint=", 0) == 0) {
            lint = true;
            if (!ParseLintRules(a.substr(7), lintOptions)) return 2;
        } else if (a == "--min-questions" && i + 1 < args.size()) minQuestions = std::max(1, std::atoi(args[++i].c_str()));
        else if (a[0] == '-') return RefuseArgument("check", args, i);
        else files.push_back({a, {}, {}, {}, false});
    }
    if (files.empty()) return Refuse("check: no file to check");
    // Every file is checked before any is linted or printed, so the lint pass sees all the sources
    // at once.
    for (CheckedFile& file : files) CheckOneFile(file, minQuestions, lint);
    if (lint) {
        // Together, so that a question of one set is compared with every other set's.
        std::vector<LintedSet> sets;
        for (CheckedFile& file : files)
            if (file.source) sets.push_back({&*file.source, Display(file.path), file.hasLevels, &file.out});
        LintGameSets(sets, lintOptions);
    }
    int errors = 0, warnings = 0;
    for (const CheckedFile& file : files) {
        Print(file.out);
        errors += file.out.Count(Severity::Error);
        warnings += file.out.Count(Severity::Warning);
        PrintSummary(file);
    }
    // Exit status 1 on any error, or on any warning with --strict; otherwise 0.
    return errors > 0 || (strict && warnings > 0) ? 1 : 0;
}

// The kind given last wins, and files may come before or after the options.
int Import(const std::vector<std::string>& args) {
    enum class Kind { None, OpenTdb, Csv } kind = Kind::None;
    std::vector<fs::path> inputs;
    fs::path output;
    ImportOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--opentdb") kind = Kind::OpenTdb;
        else if (a == "--csv") kind = Kind::Csv;
        else if (a == "-o" && hasValue) output = args[++i];
        else if (a == "--title" && hasValue) options.title = args[++i];
        else if (a == "--symbols" && hasValue) options.theme = args[++i];
        else if (a == "--map" && hasValue) {
            const std::string m = args[++i];
            // The last '=' splits the argument, so a category name may itself contain '='; the ':'
            // is only looked for after it. For example, "Science: Computers=3:Computing" maps that
            // category to place 3 and names place 3 "Computing". "X=12" is refused because N must
            // be a single digit from 1 to 6.
            const std::size_t eq = m.rfind('=');
            const std::size_t colon = eq == std::string::npos ? eq : m.find(':', eq);
            const std::string number = eq == std::string::npos ? "" : m.substr(eq + 1, colon == std::string::npos ? colon : colon - eq - 1);
            if (eq == std::string::npos || number.size() != 1 || number[0] < '1' || number[0] > '6') {
                std::fprintf(stderr, "--map \"%s\": write it as \"SOURCE CATEGORY=N\" or \"SOURCE CATEGORY=N:NAME\", N 1 to 6\n", m.c_str());
                return 2;
            }
            const int place = number[0] - '0';
            options.categoryPlace[m.substr(0, eq)] = place;
            if (colon != std::string::npos) options.placeName[place] = m.substr(colon + 1);
        } else if (a[0] != '-') inputs.emplace_back(a);
        else return RefuseArgument("import", args, i);
    }
    // Only the first missing item, in this order, is reported.
    std::string missing;
    if (kind == Kind::None) missing = "--csv or --opentdb (the form of the files)";
    else if (inputs.empty()) missing = "the file to import";
    else if (output.empty()) missing = "-o SOURCE.txt (the source to write)";
    else if (options.title.empty()) missing = "--title TITLE (the title the New Game menu shows)";
    if (!missing.empty()) {
        std::fprintf(stderr, "import: %s is missing\n  reelwit-gameset import (--opentdb|--csv) FILE... -o SOURCE.txt "
                             "--title TITLE [--map \"SOURCE CATEGORY=N[:NAME]\"]... [--symbols THEME]\n",
                     missing.c_str());
        return 2;
    }
    options.outputName = Display(output);
    if (!symbols::HasTheme(QString::fromStdString(options.theme))) {
        std::fprintf(stderr, "unknown symbol theme \"%s\"; the themes are %s\n", options.theme.c_str(),
                     symbols::ThemeNames().join(", ").toStdString().c_str());
        return 2;
    }
    Diagnostics out;
    // The output's name is checked before any input is read.
    CheckSourceName(SetName(output), Display(output), out);
    if (out.HasErrors()) {
        Print(out);
        std::fprintf(stderr, "%s: nothing written\n", Display(output).c_str());
        return 1;
    }
    // Every file is read, so that each one's skipped rows are reported; one
    // that cannot be read at all stops the import.
    std::vector<ImportedQuestion> questions;
    bool allRead = true;
    for (const fs::path& input : inputs) {
        const auto text = ReadWholeFile(input);
        if (!text) {
            out.Error(Display(input), 0, "cannot read the file");
            allRead = false;
            continue;
        }
        auto read = kind == Kind::OpenTdb ? ReadOpenTriviaJson(*text, Display(input), out)
                                          : ReadQuestionCsv(*text, Display(input), out);
        questions.insert(questions.end(), read.begin(), read.end());
    }
    // One unreadable file stops the import. Getting no questions at all stops it only if errors
    // were also reported, so inputs that yield nothing without errors still reach
    // BuildImportedSource.
    const bool usable = allRead && !(questions.empty() && out.HasErrors());
    const auto source = usable ? BuildImportedSource(questions, options, out) : std::nullopt;
    bool written = false;
    if (source) {
        Diagnostics packing;
        // Packing is only a trial here: its bytes are discarded, and any packing error keeps the
        // source from being written.
        PackGameSet(*source, Display(output), packing);
        out.Append(packing);
        if (!packing.HasErrors()) {
            std::string head = "Reelwit game-set source, imported from";
            for (const fs::path& input : inputs) head += " " + input.filename().string();
            written = WriteFiles({{output, WriteGameSetSource(*source, head)}}, out);
        }
    }
    Print(out);
    if (!written) {
        std::fprintf(stderr, "%s: nothing written\n", Display(output).c_str());
        return 1;
    }
    int count = 0;
    // Reached only when written is true, which needs source to hold a value.
    for (const SourceCategory& c : source->categories) count += static_cast<int>(c.questions.size());
    std::printf("%s: %d questions imported\n", Display(output).c_str(), count);
    return 0;
}

int Odds() {
    std::fputs(FormatOddsReport().c_str(), stdout);
    return 0;
}

}  // namespace

// Each command gets the arguments after its name. A command word of "--version" or starting with
// '-' that does not match is reported as an option; any other word is reported as an unknown
// command.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // picture format plug-ins
    if (argc < 2) return Refuse("no command given");
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "pack") return Pack(args);
    if (command == "unpack") return Unpack(args);
    if (command == "check") return Check(args);
    if (command == "import") return Import(args);
    if (command == "odds") return args.empty() ? Odds() : RefuseArgument("odds", args, 0);
    // --version followed by anything falls through to be refused below.
    if (command == "--version" && args.empty()) {
        std::printf("reelwit-gameset (%s)\n", VersionLine().c_str());
        return 0;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--version") return Refuse("--version takes nothing after it");
    if (command.size() > 1 && command[0] == '-') return Refuse("unknown option " + command);
    return Refuse("unknown command " + command);
}
