/*
 * Extends the input relay with pointer entry, which it passes on as an event, and ignores pointer
 * exit.
 */
#pragma once

#include "core/framework/input_relay.h"

namespace MiniGame::PopIt::PopIt_Scripts {

class PopItInputManager : public InputRelay {
public:
    PointerEvent OnEnter;

    void OnPointerEnter(const PointerEventData& data) { OnEnter.Raise(data); }
    void OnPointerExit(const PointerEventData&) {}
};

}  // namespace MiniGame::PopIt::PopIt_Scripts
