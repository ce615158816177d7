/*
 * Draws numbers, ids, splits and points from the one stream held by the shared instance. Integer
 * picks take its raw bits and float picks its unit value, so both kinds advance the same sequence.
 * Replacing the stream with a seed therefore affects all later callers, and an added or removed
 * draw shifts whatever is drawn after it.
 */
#include "foundation/tools/my_random.h"

#include <numeric>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"

namespace OrvixUtils {

void MyRandom::SetSeed(int seed) { I()->random = RandomStream(seed); }

void MyRandom::ResetSeed() { I()->random = RandomStream(); }

void MyRandom::Test() {
  // The shared stream is not put back afterwards: later picks continue from this seed.
  SetSeed(1000);
  std::string draws;
  for (int i = 0; i < 10; ++i) draws += std::to_string(Range(1, 100)) + ",";
  Log::Info("{}", draws);
}

int MyRandom::Range(int min, int max) {
  if (max < min) throw std::invalid_argument("A random range must not end before it starts.");
  // Returns without drawing, so an empty range does not advance the stream.
  if (max == min) return min;
  // Taken in 64 bits because the span can exceed an int, as from -2000000000 to 2000000000.
  const std::uint64_t count = std::int64_t{max} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(I()->random.Bits() % count));
}

float MyRandom::Range(float min, float max) { return min + I()->random.Value() * (max - min); }

bool MyRandom::Bool() { return Range(0.0f, 1.0f) > 0.5f; }

std::vector<int> MyRandom::GetNoRepeatIdList(int size, int min, int max) {
  // Zero is never handed out, so it must not count as available: [-2, 3) has five values but only
  // four ids. Without the check below, asking for five would loop forever.
  const bool holdsZero = min <= 0 && max > 0;
  if (size > 0 && size > std::int64_t{max} - min - holdsZero) {
    throw std::invalid_argument("The range holds fewer non-zero values than ids are asked for.");
  }
  std::vector<int> ids;
  // Starting with 0 in the set makes a drawn zero fail the insert like any duplicate, and the loop
  // draws again.
  std::set<int> taken{0};
  while (Count(ids) < size) {
    const int id = Range(min, max);
    if (taken.insert(id).second) ids.push_back(id);
  }
  return ids;
}

std::string MyRandom::String(int length) {
  constexpr std::string_view alphabet = "0123456789abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPPQRSTUVWXYZ";
  std::string code;
  while (Count(code) < length) code += alphabet[Range(0, Count(alphabet))];
  return code;
}

int MyRandom::WeightIndex(const std::vector<int>& weights, int limit) {
  const int count = limit > 0 ? std::min(limit, Count(weights)) : Count(weights);
  // Weights near the top of an int add up beyond it.
  const std::int64_t sum = std::accumulate(weights.begin(), weights.begin() + count, std::int64_t{0});
  if (sum <= 0) return -1;
  int index = 0;
  // Walks the weights until the draw falls inside one. With {1, 3, 6} the sum is 10; a draw of 5
  // becomes 4, then 1, which is below 6, so the index is 2. A weight of 0 is always stepped over.
  for (auto left = static_cast<std::int64_t>(I()->random.Bits() % sum); left >= weights[index]; ++index) {
    left -= weights[index];
  }
  return index;
}

// Falls back to the last element when nothing has weight, so callers get a usable index. `count`
// must be positive, since `WeightIndex` reads 0 as no limit.
int MyRandom::WeightIndexOrLast(const std::vector<int>& weights, int count) {
  const int index = WeightIndex(weights, count);
  return index < 0 ? count - 1 : index;
}

std::vector<int> MyRandom::SplitInt(int sum, int pieces) {
  std::vector<int> parts(std::max(pieces, 1));
  // Fills from the back, and the rest lands in the first part. For 10 in 3 pieces with draws of
  // 0.5: 3 of a half of 5, then 2 of a half of 3, leaving 5.
  for (int i = pieces - 1; i > 0; --i) {
    const int half = sum / 2;
    parts[i] = static_cast<int>(std::ceil(Range(0.0f, 1.0f) * static_cast<double>(half)));
    sum -= parts[i];
  }
  parts[0] = sum;
  return parts;
}

std::vector<float> MyRandom::SplitFloat(float sum, int pieces) {
  if (pieces <= 1) return {sum};
  std::vector<float> parts(pieces);
  for (float& part : parts) part = Range(0.0f, 1.0f);
  const float total = std::accumulate(parts.begin(), parts.end(), 0.0f);
  // Equal shares cover the case where all draws were 0, which would otherwise divide 0 by 0.
  for (float& part : parts) part = total > 0 ? part / total * sum : sum / pieces;
  return parts;
}

Vec2 MyRandom::Circle2D(float rMin, float rMax) {
  const float radius = Range(rMin, rMax);
  const float angle = Range(0.0f, 2 * pi);
  return radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec2 MyRandom::RectCenter2D(float width, float height) {
  return {Range(-width / 2, width / 2), Range(-height / 2, height / 2)};
}

Vec3 MyRandom::Circle3D(float rMin, float rMax, Vec3 direction) {
  const Vec2 point = Circle2D(rMin, rMax);
  // The absolute value lets up and down both match. The comparison is exact, so a tilted or
  // unnormalised vector gets the XY plane.
  return glm::abs(direction) == Vec3(0, 1, 0) ? Vec3(point.x, 0, point.y) : Vec3(point, 0);
}

}  // namespace OrvixUtils
