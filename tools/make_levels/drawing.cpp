/*
 * Turns the designers' text into `Drawing`s, line by line. A heading opens a drawing, and each
 * later line adds strokes to the last one opened: its first word is the wood, and `FigureReader`
 * reads the rest. Modifiers such as `mirror` call `Read` for the figure that follows them, so the
 * rightmost is applied first. Points stay in the sheet's units until `OnBoard` converts them,
 * which needs the scale from the heading.
 */
#include "drawing.h"

#include <fmt/core.h>

#include <regex>
#include <sstream>

#include "content/theme.h"

namespace {

using Point = glm::dvec2;

struct Segment {
  Point from, to;
};

/// For each segment of a line, its copies.
using Figure = std::vector<std::vector<Segment>>;

constexpr double sheetTop = 13;
constexpr double boardMargin = 0.03;

Point Direction(double degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The ends may be swapped: the bar from -1,0 to 1,0 mirrors into 1,0 to -1,0, which is the same
// bar. The tolerance absorbs the rounding of sines and cosines.
bool Coincide(const Segment& a, const Segment& b) {
  const auto isNear = [](Point p, Point q) { return glm::distance(p, q) < 0.01; };
  return (isNear(a.from, b.from) && isNear(a.to, b.to)) || (isNear(a.from, b.to) && isNear(a.to, b.from));
}

/// Adds `times - 1` images of every segment, but none that is there already.
Figure Multiply(Figure figure, int times, const auto& image) {
  for (auto& copies : figure) {
    // Loops over a copy, because `push_back` may move the elements of `copies`, and because images
    // are to be made of the sources only, not of other images.
    for (const Segment& source : std::vector(copies)) {
      for (int i = 1; i < times; ++i) {
        const Segment copy{image(source.from, i), image(source.to, i)};
        const auto isTheSame = [&](const Segment& other) { return Coincide(copy, other); };
        if (std::ranges::none_of(copies, isTheSame)) copies.push_back(copy);
      }
    }
  }
  return figure;
}

/// Reads what follows the wood on a line.
class FigureReader {
 public:
  explicit FigureReader(std::istream& words) : words(words) {}

  // Recursive: in `mirror at 3,0 ring 6 1` the ring is built first, then moved to 3,0, then
  // mirrored to -3,0. What does not begin with a letter is a bare path. At the end of the line
  // `peek` gives EOF, which is no letter either, so `Path` reports the missing points.
  Figure Read() {
    if (!std::isalpha((words >> std::ws).peek())) return Path(false);
    std::string word;
    words >> word;
    if (word == "loop") return Path(true);
    if (word == "ring") return Ring();
    if (word == "mirror") return Multiply(Read(), 2, [](Point p, int) { return Point(-p.x, p.y); });
    if (word == "flip") return Multiply(Read(), 2, [](Point p, int) { return Point(p.x, -p.y); });
    if (word == "repeat") return Repeat();
    if (word == "turn") return Turn();
    if (word == "at") return At();
    throw std::runtime_error(fmt::format("\"{}\" means nothing here", word));
  }

 private:
  double Number() {
    double number = 0;
    if (!(words >> number)) throw std::runtime_error("a number is missing");
    return number;
  }

  int Count() {
    const auto count = static_cast<int>(Number());
    if (count < 2) throw std::runtime_error("a count is 2 or more");
    return count;
  }

  Point Place() {
    const double x = Number();
    // Takes the very next character, so no space may stand before the comma; one after it is
    // skipped by `Number`.
    if (words.get() != ',') throw std::runtime_error("a point is written x,y");
    return {x, Number()};
  }

  // Takes points up to the end of the line. Every segment becomes a stroke of its own, with its
  // own holes: three points make two strokes, or three when closed.
  Figure Path(bool isClosed) {
    std::vector<Point> points;
    while (!(words >> std::ws).eof()) points.push_back(Place());
    if (points.size() < 2) throw std::runtime_error("a path needs two points");
    if (isClosed) points.push_back(points.front());
    Figure figure;
    for (std::size_t i = 1; i < points.size(); ++i) figure.push_back({{points[i - 1], points[i]}});
    return figure;
  }

  Figure Ring() {
    const int sides = Count();
    const double radius = Number();
    // The half step lays side 0 level: with 4 sides its corners are at -135 and -45 degrees. All
    // sides go into one entry of the figure, so they count as copies of one segment and share
    // their holes.
    const auto corner = [&](int i) { return radius * Direction(360 * (i - 0.5) / sides - 90); };
    Figure figure(1);
    for (int i = 0; i < sides; ++i) figure[0].push_back({corner(i), corner(i + 1)});
    return figure;
  }

  Figure Repeat() {
    const int times = Count();
    // Must be read before `Read` takes the words behind it. `repeat 3 2,0` leaves the figure where
    // it is and adds images at 2,0 and 4,0.
    const Point step = Place();
    return Multiply(Read(), times, [&](Point p, double i) { return p + step * i; });
  }

  Figure Turn() {
    const int times = Count();
    // Divides the full circle: with 4 times, image 1 takes 1,0 to 0,1. `x` is where the x axis
    // lands, and its perpendicular is where the y axis does.
    return Multiply(Read(), times, [&](Point p, int i) {
      const Point x = Direction(360.0 * i / times);
      return p.x * x + p.y * Point(-x.y, x.x);
    });
  }

  Figure At() {
    const Point offset = Place();
    Figure figure = Read();
    for (auto& copies : figure) {
      for (Segment& copy : copies) copy = {copy.from + offset, copy.to + offset};
    }
    return figure;
  }

  std::istream& words;
};

// Rounded as the file will hold it, so that what is checked here is what the game loads.
Vec2 OnBoard(Point point, float scale) {
  // Sheet height 13 lands below the board's edge by the margin and half a bar's width, so a larger
  // scale makes the drawing itself smaller and the bars stay inside.
  const double unit = (LevelData::area.max.y - boardMargin - scale * theme::board::barWidth / 2) / sheetTop;
  // Keeps three decimals; adding 0.0 turns a negative zero into a plain one.
  return Vec2(glm::round(point * unit * 1000.0) / 1000.0 + 0.0);
}

void AddStrokes(Drawing& drawing, const std::string& text, int line) {
  std::istringstream words(text);
  std::string woodName;
  words >> woodName;
  const int wood = LevelData::WoodNamed(woodName);
  for (const auto& copies : FigureReader(words).Read()) {
    Stroke& stroke = drawing.strokes.emplace_back(Stroke{.line = line});
    for (const auto& [from, to] : copies)
      stroke.copies.push_back(
          {.from = OnBoard(from, drawing.scale), .to = OnBoard(to, drawing.scale), .wood = wood});
  }
}

Drawing ParseHeading(const std::string& text) {
  // The whole line must match. A scale or a stirring that is left out keeps the default of
  // `Drawing`, so `level Star, 30 screws in 3` has scale 1 and no stirs.
  static const std::regex form(
      R"(level ([A-Za-z' -]+), (\d+) screws in ([2-5])(?:, scale ([\d.]+))?(?:, stirred (\d+))?)");
  std::smatch fields;
  if (!std::regex_match(text, fields, form))
    throw std::runtime_error("expected: level NAME, N screws in COLOURS[, scale S][, stirred N]");
  Drawing drawing{.name = fields[1], .screws = std::stoi(fields[2]), .colors = std::stoi(fields[3])};
  if (fields[4].matched) drawing.scale = std::stof(fields[4]);
  if (fields[5].matched) drawing.stirs = std::stoi(fields[5]);
  return drawing;
}

}  // namespace

std::vector<Drawing> ParseDrawings(const std::string& text) {
  std::vector<Drawing> drawings;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) try {
      // Counted before anything is skipped, so that errors name the true line even after blank
      // lines and remarks.
      ++number;
      line = line.substr(0, line.find('#'));
      // For a line of spaces only, `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so
      // everything is erased.
      line.erase(line.find_last_not_of(' ') + 1);
      if (line.empty()) continue;
      // The first line with content is read as a heading whatever it says, so `back()` below never
      // meets an empty list.
      if (drawings.empty() || line.starts_with("level")) {
        drawings.push_back(ParseHeading(line));
      } else {
        AddStrokes(drawings.back(), line, number);
      }
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("line {}: {}", number, fault.what()));
    }
  return drawings;
}
