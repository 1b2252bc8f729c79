/*
 * Collects helpers for placing points, rounding, delayed and repeated actions, smoothed turning,
 * random picks, row layouts and screen ratios. The waiting helpers are coroutines that run their
 * callbacks after each wait. The LookAt methods all end in TurnAboutForward and make one step per
 * call, so a full turn needs repeated calls. SetPos uses a table for small counts and joins two
 * PosHandle results for larger ones.
 */
#include "Scripts/Ads/Helper/Helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Services/Device.h"

namespace {

// A shorter vector has no usable direction; Unit returns zero for it instead of dividing by a
// length near or equal to zero.
constexpr float kShortestDirection = 0.00001f;
/// A local rotation this close to its target has arrived.
constexpr float kArrivedDegrees = 8;
constexpr float kThreadStep = 0.02f;

Vec3 Unit(Vec3 direction) {
    const float length = glm::length(direction);
    return length > kShortestDirection ? direction / length : Vec3(0);
}

/// The counter-clockwise perpendicular of `v` in the x-y plane.
Vec3 Perpendicular(Vec3 v) { return {-v.y, v.x, 0}; }

float Degrees(float y, float x) { return glm::degrees(std::atan2(y, x)); }

/// Row sizes for up to ten, as the kit's formations stand: small at both ends.
const std::array<std::vector<int>, 11> kSmallRows = {{
    {},
    {1},
    {2},
    {1, 2},
    {2, 2},
    {1, 2, 2},
    {1, 2, 2, 1},
    {1, 2, 2, 2},
    {1, 2, 3, 2},
    {1, 2, 3, 3},
    {2, 3, 3, 2},
}};

// PosHandle starts with a row of this size, or of the row limit when that is smaller.
constexpr int kFirstGrowingRow = 5;

// The size is written out, so it must change with the list: too many entries fail to compile, but
// too few leave empty strings at the end that a random pick could return.
constexpr std::array<std::string_view, 249> kCountryCodes = {
    "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT", "AU", "AW", "AX", "AZ", "BA", "BB",
    "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BV", "BW", "BY",
    "BZ", "CA", "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU", "CV", "CW", "CX",
    "CY", "CZ", "DE", "DJ", "DK", "DM", "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES", "ET", "FI", "FJ", "FK",
    "FM", "FO", "FR", "GA", "GB", "GD", "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP", "GQ", "GR", "GS",
    "GT", "GU", "GW", "GY", "HK", "HM", "HN", "HR", "HT", "HU", "ID", "IE", "IL", "IM", "IN", "IO", "IQ", "IR",
    "IS", "IT", "JE", "JM", "JO", "JP", "KE", "KG", "KH", "KI", "KM", "KN", "KP", "KR", "KW", "KY", "KZ", "LA",
    "LB", "LC", "LI", "LK", "LR", "LS", "LT", "LU", "LV", "LY", "MA", "MC", "MD", "ME", "MF", "MG", "MH", "MK",
    "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT", "MU", "MV", "MW", "MX", "MY", "MZ", "NA", "NC", "NE",
    "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU", "NZ", "OM", "PA", "PE", "PF", "PG", "PH", "PK", "PL", "PM",
    "PN", "PR", "PS", "PT", "PW", "PY", "QA", "RE", "RO", "RS", "RU", "RW", "SA", "SB", "SC", "SD", "SE", "SG",
    "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "SS", "ST", "SV", "SX", "SY", "SZ", "TC", "TD", "TF",
    "TG", "TH", "TJ", "TK", "TL", "TM", "TN", "TO", "TR", "TT", "TV", "TW", "TZ", "UA", "UG", "UM", "US", "UY",
    "UZ", "VA", "VC", "VE", "VG", "VI", "VN", "VU", "WF", "WS", "YE", "YT", "ZA", "ZM", "ZW",
};

constexpr std::array<std::string_view, 62> kPlayerNames = {
    "Ava",    "Liam",     "Noah",       "Emma",      "Mia",      "Lucas",   "Sofia",   "Mateo",     "Yuki",
    "Hana",   "Kenji",    "Aiko",       "Lena",      "Felix",    "Clara",   "Jonas",   "Elise",     "Marco",
    "Giulia", "Luca",     "Chloe",      "Hugo",      "Manon",    "Oscar",   "Ines",    "Theo",      "Nora",
    "Ivan",   "Olga",     "Ravi",       "Priya",     "Omar",     "Leila",   "Diego",   "Lucia",     "Kofi",
    "Amara",  "Mei",      "Jin",        "Sami",      "Zara",     "Ace",     "Blaze",   "Pixel",     "Turbo",
    "Ziggy",  "Maverick", "Shadow",     "Sunny",     "Rocket",   "Bubbles", "Nimbus",  "Comet",     "Sparky",
    "Dash",   "Skipper",  "Captain Jo", "Lucky Leo", "Tiny Tim", "Big Ben", "Red Fox", "Night Owl",
};

}  // namespace

Vec3 Helper::GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint) {
    return fromPoint + Unit(direction) * distance;
}

Vec3 Helper::GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
    // Adds the whole direction and then distance - 1 units more, so the length of `direction`
    // matters: (3, 0, 0) with distance 5 lands 3 + 4 = 7 away, where the method above lands 5
    // away.
    return fromPoint + direction + (distance - 1) * Unit(direction);
}

float Helper::DecimalRounding(float Num, int Round) {
    const double scale = std::pow(10.0, Round);
    double scaled = double(Num) * scale;
    // A float holds about seven significant digits, so 0.29 is stored as 0.28999999: a product that close to a whole
    // number is that number, or every such decimal would lose its last place.
    const double nearest = std::round(scaled);
    // The tolerance is relative. 0.29 at two places becomes about 28.999999 and snaps to 29, while
    // 0.2899 becomes 28.99, is left alone and is cut to 28.
    if (std::abs(scaled - nearest) <= std::abs(scaled) * 1e-6) scaled = nearest;
    // Cuts toward zero, so -1.29 at one place gives -1.2.
    return float(std::trunc(scaled) / scale);
}

// The callables are taken by value because the coroutine keeps its parameters in its own frame;
// references could dangle after the first wait.
Routine Helper::StartThread(std::function<void()> action, std::function<bool()> conditionStop,
                            std::function<void()> actionStop, float time) {
    while (true) {
        auto wait = RealSeconds(time);
        co_await wait;
        // Tested after the wait and before the action, so the turn that stops the loop does not
        // run `action`. An empty `actionStop` is allowed; the other two are called unchecked.
        if (conditionStop()) {
            if (actionStop) actionStop();
            co_return;
        }
        action();
    }
}

Routine Helper::StartThread(std::function<void()> action, float timeToStop, std::function<void()> actionStop) {
    float counter = 0;
    while (true) {
        auto wait = Seconds(kThreadStep);
        co_await wait;
        // Adds the nominal step rather than measured time, so waits that run over make the loop
        // last longer than the counter says.
        counter += kThreadStep;
        // Ends one second before `timeToStop`: with 3 it stops when the counter reaches about 2,
        // and with 1 or less it stops after the first wait without running `action`.
        if (counter >= timeToStop - 1) {
            if (actionStop) actionStop();
            co_return;
        }
        action();
    }
}

Routine Helper::StartAction(std::function<void()> action, float time) {
    auto wait = Seconds(time);
    co_await wait;
    action();
}

Routine Helper::StartActionRealTime(std::function<void()> action, float time) {
    auto wait = RealSeconds(time);
    co_await wait;
    action();
}

Routine Helper::StartAction(std::function<void()> action, std::function<bool()> condition) {
    auto wait = Until(std::move(condition));
    co_await wait;
    action();
}

void Helper::StartAction(const std::function<void()>&) {
    throw std::logic_error("Helper::StartAction without a delay or a condition is not implemented");
}

Routine Helper::DOLocalRotateQuaternion(Quat endValue, float speedRotate, Handle<Node> objLookAt,
                                        std::function<void()> actionComplete) {
    while (objLookAt) {
        auto wait = RealSeconds(Time::Delta());
        co_await wait;
        // The node may have gone during the wait, so the handle is tested again; the routine then
        // ends without calling `actionComplete`.
        if (!objLookAt) co_return;
        Node& node = *objLookAt;
        // The clamp prevents overshooting on a long frame: 0.5 seconds at speed 4 gives 2, taken
        // as 1, which lands on the target.
        node.SetLocalRotation(glm::slerp(node.LocalRotation(), endValue, Math::Clamp01(Time::Delta() * speedRotate)));
        // A quaternion and its negative are the same rotation, hence the absolute value; the upper
        // limit keeps rounding from pushing acos out of its range. A dot of 0.998 is about 7.2
        // degrees and counts as arrived, leaving the node there rather than exactly on `endValue`.
        const float dot = std::min(std::abs(glm::dot(node.LocalRotation(), endValue)), 1.f);
        if (glm::degrees(2 * std::acos(dot)) <= kArrivedDegrees) {
            if (actionComplete) actionComplete();
            co_return;
        }
    }
}

bool Helper::GetRotateDirection(Quat from, Quat to) {
    const float fromYaw = Math::ToEuler(from).y;
    const float toYaw = Math::ToEuler(to).y;
    // Adding 360 keeps the operand positive for yaws less than a turn apart. From 350 to 10 gives
    // 20, and 20 <= 340 is true; from 10 to 350 gives 340, which is false. An exact half turn
    // counts as true.
    const float up = std::fmod(toYaw - fromYaw + 360.f, 360.f);
    return up <= 360.f - up;
}

void Helper::TurnAboutForward(Node& obj, float degrees, float speed) {
    const Quat target = Math::AngleAxis(degrees, {0, 0, 1});
    // The target is a pure turn about z, so any tilt about x or y fades out as the object turns.
    obj.SetRotation(glm::slerp(obj.Rotation(), target, Math::Clamp01(Time::Delta() * speed)));
}

void Helper::LookAtToDirection(Vec3 diretion, Node& objLookAt, float speedLockAt) {
    LookAtToDirectionAngleDetal(diretion, objLookAt, speedLockAt, 0);
}

void Helper::LookAtToDirectionAngleDetal(Vec3 diretion, Node& objLookAt, float speedLockAt, float AngleDetal) {
    // The added 90 makes the object's local -y side face the direction: (1, 0) has angle 0, and a
    // turn of 90 carries -y onto +x.
    TurnAboutForward(objLookAt, Degrees(diretion.y, diretion.x) + 90 + AngleDetal, speedLockAt);
}

void Helper::LookAtToPosition(Vec3 position, Node& objLookAt, float speedRotate) {
    const Vec3 toward = position - objLookAt.Position();
    TurnAboutForward(objLookAt, Degrees(toward.z, toward.x), speedRotate);
}

void Helper::LookAtToPositionAngleDetal(Vec3 position, Node& objLookAt, float speedRotate, float AngleDetal) {
    const Vec3 toward = position - objLookAt.Position();
    TurnAboutForward(objLookAt, Degrees(toward.y, toward.x) + 90 + AngleDetal, speedRotate);
}

namespace {

float NormalisedAngle(float angle) {
    angle = std::abs(angle);
    // Takes off one turn at most: 400 becomes 40, while exactly 360 stays and has its own case in
    // SpecialAngle.
    if (angle > 360) angle -= 360;
    return angle;
}

/// The direction from the start to the point one unit along `vectorP` and then tan(angle) along its perpendicular.
Vec3 Construct(Vec3 vectorP, float angle, Vec3 positionStart) {
    const Vec3 unit = Unit(vectorP);
    // At 45 degrees from (1, 0, 0) the offset is (1, 1, 0), which becomes about (0.707, 0.707, 0).
    const Vec3 point = positionStart + unit + Perpendicular(unit) * std::tan(glm::radians(angle));
    return Unit(point - positionStart);
}

/// The four angles whose tangent is no help: the two ways along `vectorP` and its two perpendiculars.
bool SpecialAngle(Vec3 vectorP, float angle, Vec3& out) {
    const Vec3 unit = Unit(vectorP);
    // Only exact values match; 89.9, for instance, still goes through the tangent.
    if (angle == 0)
        out = unit;
    else if (angle == 180)
        out = -unit;
    else if (angle == 90)
        out = Perpendicular(unit);
    else if (angle == 360)
        out = -Perpendicular(unit);
    else
        return false;
    return true;
}

}  // namespace

Vec3 Helper::GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart) {
    angle = NormalisedAngle(angle);
    Vec3 special;
    if (SpecialAngle(vectorP, angle, special)) return special;
    return Construct(vectorP, angle, positionStart);
}

Vec3 Helper::GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart) {
    angle = NormalisedAngle(angle);
    Vec3 special;
    if (SpecialAngle(vectorP, angle, special)) return special;
    // The tangent repeats every 180 degrees, so the rear half needs the vector reversed. For (1,
    // 0, 0) at 135, the base is (-1, 0, 0) and its perpendicular (0, -1, 0) times -1 is (0, 1, 0),
    // giving about (-0.707, 0.707, 0).
    const bool behind = angle > 90 && angle < 270;
    return Construct(behind ? -vectorP : vectorP, angle, positionStart);
}

int Helper::RandomCustom(int first, int last, const std::vector<int>& diff) {
    // The range must hold at least one non-negative value outside `diff`, or this loop never ends.
    while (true) {
        const int value = Random::Range(first, last);
        if (value >= 0 && std::find(diff.begin(), diff.end(), value) == diff.end()) return value;
    }
}

int Helper::RandomUnduplicated(int oldValue, const std::vector<int>& diff) {
    // Shuffling a copy leaves the caller's list alone and needs one pass instead of repeated
    // draws. If `diff` is empty or holds nothing but `oldValue`, that value comes back.
    std::vector<int> shuffled = diff;
    DisruptiveList(shuffled);
    for (int value : shuffled)
        if (value != oldValue) return value;
    return oldValue;
}

int Helper::RandomUnduplicated(const std::vector<int>& diff, const std::vector<int>& oldValues) {
    std::vector<int> shuffled = diff;
    DisruptiveList(shuffled);
    for (int value : shuffled)
        if (std::find(oldValues.begin(), oldValues.end(), value) == oldValues.end()) return value;
    // Means that nothing was left to pick; a caller whose list contains 0 cannot tell the two
    // apart.
    return 0;
}

std::vector<int> Helper::SetPos(int numCount, int MaxERow) {
    if (numCount <= 0) return {};
    if (numCount < int(kSmallRows.size())) return kSmallRows[numCount];
    // The second half is reversed so the widest rows meet in the middle: 24 with a limit of 10
    // splits into 12 and 12, each {5, 7}, giving {5, 7, 7, 5}.
    const int half = numCount / 2;
    std::vector<int> rows = PosHandle(half, MaxERow);
    std::vector<int> rest = PosHandle(numCount - half, MaxERow);
    rows.insert(rows.end(), rest.rbegin(), rest.rend());
    return rows;
}

std::vector<int> Helper::PosHandle(int numCount, int MaxERow) {
    if (numCount <= 0) return {};
    // At least 1, because a row size of 0 would never reduce `left` and the loop below would not
    // end.
    const int widest = std::max(MaxERow, 1);
    std::vector<int> rows;
    int left = numCount;
    for (int size = std::min(kFirstGrowingRow, widest); left >= size; size = std::min(size + 1, widest)) {
        rows.push_back(size);
        left -= size;
    }
    // Adding to the last rows first keeps the larger rows at the end; rows already full are passed over.
    for (bool placed = true; left > 0 && placed;) {
        // Stays false when a whole pass finds each row full, which ends the loop.
        placed = false;
        for (auto row = rows.rbegin(); row != rows.rend() && left > 0; ++row) {
            if (*row >= widest) continue;
            ++*row;
            --left;
            placed = true;
        }
    }
    // Reached when the rows are full or none was made: 8 with a limit of 5 gives {3, 5}, and 4
    // with a limit of 10 gives {4}.
    if (left > 0) rows.insert(rows.begin(), left);
    return rows;
}

int Helper::gcd(int a, int b) {
    a = std::abs(a);
    b = std::abs(b);
    // Euclid's algorithm: 1080 and 1920 come down to 120. Two zeros give 0, which the callers test
    // before dividing.
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool Helper::IsFourThreeAspect() {
    const int w = Device::ScreenWidth(), h = Device::ScreenHeight();
    const int g = gcd(w, h);
    // Portrait only, and exact: 1536 by 2048 reduces to 3 by 4 and passes, but one pixel more or
    // less fails.
    return g != 0 && w / g == 3 && h / g == 4;
}

bool Helper::IsSixteenNineAspect() {
    const int w = Device::ScreenWidth(), h = Device::ScreenHeight();
    const int g = gcd(w, h);
    return g != 0 && w / g == 9 && h / g == 16;
}

float Helper::Rateofscreen() {
    const int w = Device::ScreenWidth(), h = Device::ScreenHeight();
    const int g = gcd(w, h);
    // `g` is zero only when both sizes are, so a zero width needs its own test.
    if (g == 0 || w == 0) return 0;
    return float(h / g) / float(w / g);
}

std::string Helper::RandomCountryCode() {
    // Passing the size relies on Range leaving out its upper bound; otherwise the index could run
    // one past the end.
    return std::string(kCountryCodes[size_t(Random::Range(0, int(kCountryCodes.size())))]);
}

std::string Helper::RandomNamePlayer() {
    return std::string(kPlayerNames[size_t(Random::Range(0, int(kPlayerNames.size())))]);
}

// Both spans view arrays with static storage, so callers may keep them without copying.
std::span<const std::string_view> Helper::CountryCodes() { return kCountryCodes; }
std::span<const std::string_view> Helper::PlayerNames() { return kPlayerNames; }
