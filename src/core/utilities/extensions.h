#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"

class SceneObject;

/// Helpers for lists, texts and random picks.
namespace Extensions {

template <class T>
using Weight = std::type_identity_t<std::function<float(const T&)>>;

/// The index of a random item of a list that is not empty, by weight; uniform when all weights are 0.
template <class T>
int PickRandomIndexWithProbability(const std::vector<T>& itemList, const Weight<T>& probabilityGetterFunction) {
    const int count = static_cast<int>(itemList.size());
    float total = 0;
    for (const T& item : itemList) total += probabilityGetterFunction(item);
    if (total == 0) return Random::Game().Range(0, count);

    // In (0, total], so that an item of weight 0 is never drawn.
    const float drawn = total * (1 - Random::Game().Value());
    float sum = 0;
    for (int index = 0; index < count; ++index) {
        sum += probabilityGetterFunction(itemList[index]);
        if (sum >= drawn) return index;
    }
    return count - 1;
}

/// A random item, by weight when a weight function is given. An empty list logs an error and gives nothing.
template <class T>
std::optional<T> PickRandom(std::vector<T>& itemList, bool shouldItemBeRemoved = false,
                            const Weight<T>& probabilityGetterFunction = {}) {
    if (itemList.empty()) {
        Log::Error("PickRandom --> the list is empty!");
        return std::nullopt;
    }
    const int index = probabilityGetterFunction ? PickRandomIndexWithProbability(itemList, probabilityGetterFunction)
                                                : Random::Game().Range(0, static_cast<int>(itemList.size()));
    T item = itemList[index];
    if (shouldItemBeRemoved) itemList.erase(itemList.begin() + index);
    return item;
}

/// Up to `count` items from different places of the list, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> itemList, int count) {
    std::vector<T> picked;
    while (std::ssize(picked) < count && !itemList.empty()) picked.push_back(*PickRandom(itemList, true));
    return picked;
}

template <class T>
void RefillNoneRepeatingListIfItIsEmpty(std::vector<T>& remaining, const std::vector<T>& itemList) {
    if (remaining.empty()) remaining = itemList;
}

/// Deals every item once before any comes again; `remaining` keeps the undealt ones between calls.
template <class T>
std::optional<T> PickRandomNoRepeat(const std::vector<T>& itemList, std::vector<T>& remaining) {
    RefillNoneRepeatingListIfItIsEmpty(remaining, itemList);
    return PickRandom(remaining, true);
}

template <class T>
int CheckCountOfItem(const std::vector<T>& itemList, const T& item) {
    return static_cast<int>(std::ranges::count(itemList, item));
}

/// Whether two lists hold the same items, in any order.
template <class T>
bool CompareTwo(const std::vector<T>& first, const std::vector<T>& second) {
    return std::ranges::is_permutation(first, second);
}

/// The first item with the smallest key; nothing for an empty list.
template <class T, class KeyOf>
std::optional<T> Min(const std::vector<T>& itemList, KeyOf key) {
    return itemList.empty() ? std::nullopt : std::optional<T>(*std::ranges::min_element(itemList, {}, key));
}

template <class Items, class Function>
void DoForAll(Items& items, Function action) {
    std::ranges::for_each(items, action);
}

template <class T>
void PutFront(std::deque<T>& queue, const std::vector<T>& items) {
    queue.insert(queue.begin(), items.begin(), items.end());
}

template <class T>
void PutFront(std::deque<T>& queue, const T& item) {
    queue.push_front(item);
}

template <class T>
void AddRange(std::deque<T>& queue, const std::vector<T>& items) {
    queue.insert(queue.end(), items.begin(), items.end());
}

template <class E>
std::vector<int> ConvertListValuesToInt(const std::vector<E>& list) {
    std::vector<int> numbers;
    for (const E value : list) numbers.push_back(static_cast<int>(value));
    return numbers;
}

template <class E>
std::vector<E> ConvertIntegerListValuesToEnum(const std::vector<int>& list) {
    std::vector<E> values;
    for (const int number : list) values.push_back(static_cast<E>(number));
    return values;
}

/// The numbers in the texts, in order. An empty text is passed over; so is one that is no number, with a warning.
std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list);
std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list);

int CountOf(const std::string& str, char target);
std::string Reverse(std::string str);
/// "hotKnife" gives "hot Knife".
std::string SeparateCamelCaseWise(const std::string& str);
/// Counts on like the columns of a spreadsheet: "AZ" + 1 gives "BA". Counting back past "A" gives the empty text.
std::string UpperCaseAlphabeticAddition(std::string sourceString, int amount);

/// Puts the object at the world's origin.
void ResetTransformExtension(SceneObject& transform);
Vector3 XY_TO_XZ(Vector2 xyVector);

}  // namespace Extensions
