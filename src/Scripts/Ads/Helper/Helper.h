#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Ads/Helper/SelfDefine.h"
#include "Scripts/Ads/Helper/SelfDefineNoneMono.h"

class Node;

/// The kit's grab bag of small functions: points along a direction, cutting decimals, shuffling and sorting in place,
/// timed routines, turning objects toward a direction, random picks, row layouts and the screen's shape.
///
/// The routine helpers only build the routine; the caller starts it on an owner of its own, so it ends with that
/// owner: `Routines::Start(*this, Helper::StartAction(Hide, 2))`.
class Helper {
public:
    /// Tells how two items sort: negative when the first goes before the second, 0 when they tie.
    template <class T>
    using Compare = std::function<int(const T&, const T&)>;
    using CompareMono = std::function<int(const SelfDefine*, const SelfDefine*)>;

    // Points --------------------------------------------------------------------------------------------------------
    /// `fromPoint` moved `distance` along `direction`; a direction of length 0.00001 or less moves nowhere.
    static Vec3 GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint);
    /// `fromPoint` moved by the whole of `direction` and then `distance` − 1 further along it.
    static Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);

    /// `Num` cut toward zero to `Round` decimals: 1.239 gives 1.23, -1.239 gives -1.23. A float that stands for a
    /// decimal of that many places keeps it (0.29 stays 0.29, though the float lies a hair below it).
    static float DecimalRounding(float Num, int Round);

    // Shuffling and sorting, in place -------------------------------------------------------------------------------
    /// As many rounds as there are items, each swapping the items at two positions drawn at random (which may be the
    /// same one). Returns the same list.
    template <class T>
    static std::vector<T>& DisruptiveList(std::vector<T>& list) {
        Disrupt(std::span<T>(list));
        return list;
    }
    static std::vector<std::any>& DisruptiveListObject(std::vector<std::any>& list) { return DisruptiveList(list); }
    static std::vector<SelfDefineNoneMono*>& DisruptiveListSelf(std::vector<SelfDefineNoneMono*>& list) {
        return DisruptiveList(list);
    }
    /// The same for an array.
    template <class T>
    static std::span<T> DisruptiveArrayObject(std::span<T> array) {
        Disrupt(array);
        return array;
    }

    /// Selection sort, ascending by `compare`: each position takes the smallest of the rest, the first found on ties.
    template <class T>
    static std::vector<T>& SelectionSortList(std::vector<T>& list, const Compare<T>& compare) {
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            size_t smallest = i;
            for (size_t j = i + 1; j < list.size(); ++j)
                if (compare(list[j], list[smallest]) < 0) smallest = j;
            if (smallest != i) std::swap(list[i], list[smallest]);
        }
        return list;
    }
    static std::vector<SelfDefineNoneMono*>& SelectionSortListSelf(std::vector<SelfDefineNoneMono*>& list,
                                                                   const Compare<SelfDefineNoneMono*>& compare) {
        return SelectionSortList(list, compare);
    }
    static std::vector<SelfDefine*>& SelectionSortListMono(std::vector<SelfDefine*>& list, const CompareMono& compare) {
        return SelectionSortList<SelfDefine*>(
            list, [&compare](SelfDefine* const& a, SelfDefine* const& b) { return compare(a, b); });
    }

    // Timed routines ------------------------------------------------------------------------------------------------
    /// Every `time` real seconds: when `conditionStop` holds, runs `actionStop` (when given) and ends; else runs
    /// `action`.
    static Routine StartThread(std::function<void()> action, std::function<bool()> conditionStop,
                               std::function<void()> actionStop, float time);
    /// Every 0.02 s of game time adds 0.02 to a count; once the count reaches `timeToStop` − 1, runs `actionStop`
    /// (when given) and ends; until then runs `action` at each step.
    static Routine StartThread(std::function<void()> action, float timeToStop, std::function<void()> actionStop);
    /// Runs `action` after `time` seconds of game time.
    static Routine StartAction(std::function<void()> action, float time);
    /// Runs `action` after `time` real seconds.
    static Routine StartActionRealTime(std::function<void()> action, float time);
    /// Runs `action` once `condition` holds.
    static Routine StartAction(std::function<void()> action, std::function<bool()> condition);
    /// Does nothing: a delay without a routine was never written.
    static void StartActionNotUseCorutines(const std::function<void()>& /*action*/, float /*time*/) {}
    /// Not written either, and says so: throws std::logic_error.
    [[noreturn]] static void StartAction(const std::function<void()>& action);

    // Turning toward things -----------------------------------------------------------------------------------------
    /// Each frame (after waiting that frame's length in real time) turns the object's local rotation toward
    /// `endValue` by the fraction delta time × `speedRotate`; within 8 degrees of it, runs `actionComplete` and ends.
    static Routine DOLocalRotateQuaternion(Quat endValue, float speedRotate, Handle<Node> objLookAt,
                                           std::function<void()> actionComplete);
    /// Whether turning the yaw of `from` up to that of `to` is no longer a way than turning it down.
    static bool GetRotateDirection(Quat from, Quat to);
    /// One step of turning the object about its forward axis toward the angle of `diretion` in the x-y plane plus
    /// 90 degrees, by the fraction delta time × `speedLockAt`.
    static void LookAtToDirection(Vec3 diretion, Node& objLookAt, float speedLockAt);
    static void LookAtToDirectionAngleDetal(Vec3 diretion, Node& objLookAt, float speedLockAt, float AngleDetal);
    /// The same toward the angle, in the x-z plane, from the object to `position`, without the 90 degrees.
    static void LookAtToPosition(Vec3 position, Node& objLookAt, float speedRotate);
    /// Toward `position` in the x-y plane, plus 90 and `AngleDetal` degrees.
    static void LookAtToPositionAngleDetal(Vec3 position, Node& objLookAt, float speedRotate, float AngleDetal);

    /// A unit direction at `angle` degrees from `vectorP` in the x-y plane (counter-clockwise), made by going one
    /// unit along `vectorP` from `positionStart` and then tan(`angle`) along its perpendicular. A negative angle
    /// counts by its size, and one above 360 loses 360. 0 and 180 give `vectorP` and its reverse, 90 the
    /// counter-clockwise perpendicular and 360 the clockwise one. Since the tangent repeats every 180 degrees,
    /// angles between 90 and 270 come out in the front half (135 gives -45).
    static Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart);
    /// The same, but angles between 90 and 270 are built from the reversed `vectorP` (and its own perpendicular),
    /// so they come out where they should.
    static Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart);

    // Random picks --------------------------------------------------------------------------------------------------
    /// Draws whole numbers in [`first`, `last`) until one is neither negative nor in `diff`. The caller must leave at
    /// least one such number, or it draws for ever.
    static int RandomCustom(int first, int last, const std::vector<int>& diff);
    /// The first item of a shuffled copy of `diff` other than `oldValue`; `oldValue` when there is none.
    static int RandomUnduplicated(int oldValue, const std::vector<int>& diff);
    /// The first item of a shuffled copy of `diff` that is not in `oldValues`; 0 when there is none.
    static int RandomUnduplicated(const std::vector<int>& diff, const std::vector<int>& oldValues);

    // Rows ----------------------------------------------------------------------------------------------------------
    /// Row sizes that add up to `numCount`, small at both ends: up to 10 from a fixed table (5 gives 1, 2, 2), above
    /// it the rows of half the count (rounded down) followed by those of the rest, reversed. Nothing for 0 or less.
    static std::vector<int> SetPos(int numCount, int MaxERow);
    /// Rows for a count of at least 5: rows of 5, 6, 7 … items, each one larger up to `MaxERow`, while the count
    /// allows. What is left is spread one item a row from the last row back, as long as rows stay within `MaxERow`;
    /// anything still left becomes a smaller first row. So the rows never shrink from first to last.
    static std::vector<int> PosHandle(int numCount, int MaxERow);

    // The screen ----------------------------------------------------------------------------------------------------
    static int gcd(int a, int b);
    /// Whether the screen is 3 wide by 4 high.
    static bool IsFourThreeAspect();
    /// Whether the screen is 9 wide by 16 high.
    static bool IsSixteenNineAspect();
    /// Height over width.
    static float Rateofscreen();

    // Names ---------------------------------------------------------------------------------------------------------
    /// One of the 249 two-letter country codes, at random.
    static std::string RandomCountryCode();
    /// One of 62 display names for computer players, at random.
    static std::string RandomNamePlayer();
    static std::span<const std::string_view> CountryCodes();
    static std::span<const std::string_view> PlayerNames();

private:
    template <class T>
    static void Disrupt(std::span<T> items) {
        const int count = int(items.size());
        for (int round = 0; round < count; ++round) {
            const int a = Random::Range(0, count);
            const int b = Random::Range(0, count);
            std::swap(items[a], items[b]);
        }
    }
    static void TurnAboutForward(Node& obj, float degrees, float speed);
};
