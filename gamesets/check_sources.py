#!/usr/bin/env python3
"""Check Reelwit game-set source files before they are packed.

Usage: check_sources.py FILE.txt [FILE.txt ...]

Reports length violations, characters outside Windows-1252, questions with
the wrong number of answers, typographic quotes, repeated answers within a question, repeated
questions, and categories that are too small. Prints per-category counts
and the share of true-or-false questions. Exits 1 if any file has errors.
"""

import sys

MAX_TITLE = 40
MAX_CATEGORY = 30
MAX_QUESTION = 72
MAX_ANSWER = 30
CATEGORIES = 6
MIN_PER_CATEGORY = 25
SYMBOL_THEMES = {"history", "science", "globe"}


def norm(text):
    return text.strip().casefold()


class Checker:
    def __init__(self, path):
        self.path = path
        self.errors = []
        self.title = None
        self.symbols = None
        self.categories = []  # [name, [questions]]
        self.question = None  # dict being filled

    def error(self, line_no, message):
        self.errors.append(f"{self.path}:{line_no}: {message}")

    def check_text(self, line_no, what, text, limit):
        if len(text) > limit:
            self.error(line_no, f"{what} is {len(text)} characters (max {limit}): {text!r}")
        if not text:
            self.error(line_no, f"{what} is empty")
        for ch in text:
            try:
                ch.encode("cp1252")
            except UnicodeEncodeError:
                self.error(line_no, f"{what} has a character outside Windows-1252: {ch!r}")
        curly = [ch for ch in text if ch in "\u2018\u2019\u201c\u201d"]
        if curly:
            self.error(line_no, f"{what} has typographic quotes {''.join(curly)!r}; use straight ' and \"")
        if any(ch in text for ch in "\t\r"):
            self.error(line_no, f"{what} contains a tab or carriage return")

    def finish_question(self):
        q = self.question
        self.question = None
        if q is None:
            return
        line_no = q["line"]
        if q["tf"] is not None:
            if q["right"] or q["wrong"]:
                self.error(line_no, "question mixes tf: with a:/w: lines")
            if len(q["tf"]) != 1:
                self.error(line_no, f"question has {len(q['tf'])} tf: lines")
            elif q["tf"][0] not in ("True", "False"):
                self.error(line_no, f"tf: must be True or False, not {q['tf'][0]!r}")
        else:
            if len(q["right"]) != 1:
                self.error(line_no, f"question has {len(q['right'])} a: lines (need 1)")
            if len(q["wrong"]) != 3:
                self.error(line_no, f"question has {len(q['wrong'])} w: lines (need 3)")
            answers = [norm(a) for a in q["right"] + q["wrong"]]
            if len(set(answers)) != len(answers):
                self.error(line_no, "question has answers that repeat (ignoring case)")
        if not self.categories:
            self.error(line_no, "question before the first category")
            return
        self.categories[-1][1].append(q)

    def parse(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                lines = f.read().split("\n")
        except UnicodeDecodeError as e:
            self.error(0, f"not UTF-8: {e}")
            return
        for line_no, raw in enumerate(lines, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            key, sep, value = line.partition(":")
            if not sep:
                self.error(line_no, f"line has no 'key:': {line!r}")
                continue
            key = key.strip()
            value = value.strip()
            if key == "title":
                if self.title is not None:
                    self.error(line_no, "second title: line")
                if self.categories or self.question:
                    self.error(line_no, "title: must come first")
                self.title = value
                self.check_text(line_no, "title", value, MAX_TITLE)
            elif key == "symbols":
                self.symbols = value
                if value not in SYMBOL_THEMES:
                    self.error(line_no, f"unknown symbol theme {value!r}")
            elif key == "category":
                self.finish_question()
                self.check_text(line_no, "category name", value, MAX_CATEGORY)
                self.categories.append([value, []])
            elif key == "q":
                self.finish_question()
                self.check_text(line_no, "question", value, MAX_QUESTION)
                self.question = {"line": line_no, "text": value, "right": [], "wrong": [], "tf": None}
            elif key in ("a", "w", "tf"):
                if self.question is None:
                    self.error(line_no, f"{key}: line without a question")
                    continue
                if key == "tf":
                    if self.question["tf"] is None:
                        self.question["tf"] = []
                    self.question["tf"].append(value)
                else:
                    self.check_text(line_no, "answer", value, MAX_ANSWER)
                    self.question["right" if key == "a" else "wrong"].append(value)
            else:
                self.error(line_no, f"unknown key {key!r}")
        self.finish_question()

    def check_whole(self):
        if self.title is None:
            self.error(0, "no title: line")
        if self.symbols is None:
            self.error(0, "no symbols: line")
        if len(self.categories) != CATEGORIES:
            self.error(0, f"{len(self.categories)} categories (need {CATEGORIES})")
        names = [norm(name) for name, _ in self.categories]
        if len(set(names)) != len(names):
            self.error(0, "two categories have the same name")
        seen = {}
        for name, questions in self.categories:
            if len(questions) < MIN_PER_CATEGORY:
                self.error(0, f"category {name!r} has {len(questions)} questions (min {MIN_PER_CATEGORY})")
            for q in questions:
                key = norm(q["text"])
                if key in seen:
                    self.error(q["line"], f"duplicate question (first at line {seen[key]}): {q['text']!r}")
                else:
                    seen[key] = q["line"]

    def report(self):
        print(f"== {self.path}: {self.title!r} (symbols: {self.symbols})")
        total = tf_total = 0
        for name, questions in self.categories:
            tf = sum(1 for q in questions if q["tf"] is not None)
            trues = sum(1 for q in questions if q["tf"] == ["True"])
            total += len(questions)
            tf_total += tf
            print(f"  {name:<30} {len(questions):4} questions, {tf:3} true/false ({trues} true)")
        share = (100.0 * tf_total / total) if total else 0.0
        print(f"  {'total':<30} {total:4} questions, {tf_total:3} true/false ({share:.1f}%)")
        for e in self.errors:
            print("  ERROR " + e)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    failed = False
    for path in argv[1:]:
        c = Checker(path)
        c.parse()
        c.check_whole()
        c.report()
        failed = failed or bool(c.errors)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
