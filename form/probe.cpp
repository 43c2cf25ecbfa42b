/*
 * Runs a line-based script against a live window and writes a dump by which runs can be compared.
 * RunProbe splits each line at its first blank into a verb and its rest, and passes it to Start
 * or, once started, to Act, which picks the helper for the verb. A helper returns the reason it
 * failed, or nothing, and the first reason ends the run. The helpers act through the window's
 * controls, and Dump reads the series and the state fields as they stand at that moment.
 */
#include "form/probe.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace form {
namespace {

std::string Hex(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

// The whole text must be the number: "", "+5", " 5" and "5x" all fail, while "-5" is accepted.
bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

void Dump(const ProbeSubject& subject, std::ostream& out) {
  out << "state";
  for (const ProbeField& field : subject.state) out << ' ' << field.name << '=' << Hex(*field.value);
  out << '\n';
  const graph::SeriesStore& series = subject.window->Series();
  for (int i = 0; i < series.SeriesCount(); ++i) {
    const auto points = series.Points(i);
    // Sixteen hex digits and the terminating zero.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(SeriesHash(points)));
    out << "series " << i << " n=" << points.size() << " sha=" << hash << '\n';
    auto print = [&](const graph::PlotPoint& point) {
      out << "  pt " << Hex(point.x) << ' ' << Hex(point.y) << " \"" << graph::LabelText(point.label) << "\"\n";
    };
    // Up to six points are printed in full. A longer series shows its first two and last two, so
    // seven points print 0, 1, 5 and 6, and a difference in the middle shows only in the hash.
    if (points.size() <= 6) {
      for (const auto& point : points) print(point);
    } else {
      print(points[0]);
      print(points[1]);
      print(points[points.size() - 2]);
      print(points[points.size() - 1]);
    }
  }
  // A form without these parts gets no line for them, and the images' line needs both.
  if (const auto* edit = subject.window->FindPart<Edit>("Edit1")) out << "edit \"" << edit->Text() << "\"\n";
  const auto* image1 = subject.window->FindPart<Image>("Image1");
  const auto* image2 = subject.window->FindPart<Image>("Image2");
  if (image1 != nullptr && image2 != nullptr) {
    out << "images Image1=" << image1->Visible() << " Image2=" << image2->Visible() << '\n';
  }
}

// The PROGRAM line: it names the probe's program, once.
std::optional<std::string> Start(ProbeSubject& subject, std::string_view program, bool& started) {
  if (started) return "PROGRAM given twice";
  if (program != subject.program) return "this probe drives " + std::string(subject.program);
  started = true;
  // May replace the window and the state pointers in subject, so it has to run before any action
  // uses them.
  if (subject.restart) subject.restart(subject);
  return std::nullopt;
}

std::optional<std::string> MoveBar(const ProbeSubject& subject, std::string_view numbers) {
  const std::size_t space = numbers.find(' ');
  int index = 0, position = 0;
  // The missing blank is tested first, since the substr calls rely on its position. Exactly one
  // blank separates the numbers: in "3  40" the second would start with a blank and fail to parse.
  if (space == std::string_view::npos || !ParseInt(numbers.substr(0, space), index) ||
      !ParseInt(numbers.substr(space + 1), position)) {
    return "expected: bar N POS";
  }
  auto* bar = subject.window->FindPart<ScrollBar>("ScrollBar" + std::to_string(index));
  if (bar == nullptr) return "no ScrollBar" + std::to_string(index);
  bar->SetPosition(position);
  return std::nullopt;
}

std::optional<std::string> ClickButton(const ProbeSubject& subject, std::string_view number) {
  int index = 0;
  if (!ParseInt(number, index)) return "expected: click N";
  auto* button = subject.window->FindPart<Button>("Button" + std::to_string(index));
  if (button == nullptr) return "no Button" + std::to_string(index);
  button->Click();
  return std::nullopt;
}

std::optional<std::string> TypeText(const ProbeSubject& subject, std::string_view text) {
  auto* edit = subject.window->FindPart<Edit>("Edit1");
  if (edit == nullptr) return "no Edit1";
  edit->Type(text);
  return std::nullopt;
}

// One action after the PROGRAM line; rest: what follows the verb's blank, if it has one. Returns why
// the line fails, or nothing.
std::optional<std::string> Act(const ProbeSubject& subject, std::string_view verb,
                               std::optional<std::string_view> rest, std::ostream& out) {
  // The verb must stand alone: "dump" followed by a blank is already an unknown action.
  if (verb == "dump" && !rest) {
    Dump(subject, out);
    return std::nullopt;
  }
  if (verb == "bar") return MoveBar(subject, rest.value_or(""));
  if (verb == "click") return ClickButton(subject, rest.value_or(""));
  // Needs the blank after the verb: "type " passes on an empty text, a bare "type" is an unknown
  // action.
  if (verb == "type" && rest) return TypeText(subject, *rest);
  return "unknown action";
}

}  // namespace

std::uint64_t SeriesHash(std::span<const graph::PlotPoint> points) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  auto add = [&hash](std::uint8_t byte) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  };
  for (const graph::PlotPoint& point : points) {
    for (double coordinate : {point.x, point.y}) {
      std::uint64_t bits = 0;  // a bit_cast, which not every standard library of ours has yet
      std::memcpy(&bits, &coordinate, sizeof bits);
      // Shifting takes the lowest byte first whatever the machine's byte order, so the hash agrees
      // across platforms. The raw bits are hashed, so 0.0 and -0.0 differ.
      for (int shift = 0; shift < 64; shift += 8) add(static_cast<std::uint8_t>(bits >> shift));
    }
    for (char c : graph::LabelText(point.label)) add(static_cast<std::uint8_t>(c));
    // Marks where the label ends, so that its bytes do not run into the color's.
    add(0);
    add(point.color.red);
    add(point.color.green);
    add(point.color.blue);
  }
  return hash;
}

int RunProbe(ProbeSubject& subject, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  bool started = false;
  // Skipped lines are counted too, so the number in an error matches the script. A script with
  // nothing but such lines returns 0.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    // The verb and the rest are views into line, valid until the next getline.
    const std::string_view text = line;
    const std::size_t blank = text.find(' ');
    const std::string_view verb = text.substr(0, blank);
    const std::optional<std::string_view> rest =
        blank == std::string_view::npos ? std::nullopt : std::optional(text.substr(blank + 1));
    std::optional<std::string> failure;
    if (verb == "PROGRAM") {
      failure = Start(subject, rest.value_or(""), started);
    } else if (!started) {
      failure = "a script starts with its PROGRAM line";
    } else {
      failure = Act(subject, verb, rest, out);
    }
    if (failure) {
      err << "line " << number << ": " << *failure << ": " << line << '\n';
      return 2;
    }
  }
  return 0;
}

// The fields point into state, which must outlive them; a dump then shows its current values.
std::vector<ProbeField> ProbeFields(const graph::PlaneState& state) {
  return {{"x0", &state.x0}, {"x1", &state.x1}, {"y0", &state.y0}, {"y1", &state.y1}, {"a", &state.a},
          {"b", &state.b},   {"c", &state.c},   {"k", &state.k},   {"m", &state.m}};
}

std::vector<ProbeField> ProbeFields(const graph::LineState& state) {
  return {{"x0", &state.x0}, {"y0", &state.y0}, {"b", &state.b}, {"c", &state.c}};
}

}  // namespace form
