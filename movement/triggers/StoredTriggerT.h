#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/event/Action.h"
#include "engine/physics/Collider.h"
#include "movement/core/ILogicEnableableDisableable.h"

// A trigger area that keeps the items of kind T inside it, in the order they came in. An item is
// counted once however many of its colliders touch the area, and leaves as soon as one of them does,
// or when it switches its logic off inside. Switching the area off lets every item go.
// Items leave the list before ItemExited is raised, so a listener sees the area as it now is.
template <typename T>
class StoredTriggerT : public eng::Component, public ILogicEnableableDisableable {
    static_assert(std::is_base_of_v<ILogicEnableableDisableable, T>, "items switch their logic");

public:
    eng::Action<T*> ItemEntered;
    eng::Action<T*> ItemExited;

    NonAllocEvent<eng::Object*>& LogicBecameEnabled() override { return _logicBecameEnabled; }
    NonAllocEvent<eng::Object*>& LogicBecameDisabled() override { return _logicBecameDisabled; }

    void Initialize() override {
        if (_initialized) return;
        _initialized = true;
        _enteredItemDisabledAction =
            eng::Delegate<eng::Object*>(this, &StoredTriggerT::OnEnteredItemDisabled);
    }

    void EnableLogic() override {
        GetGameObject().SetActive(true);
        _logicBecameEnabled.Invoke(this);
    }

    void DisableLogic() override {
        GetGameObject().SetActive(false);
        _logicBecameDisabled.Invoke(this);
    }

    void AddItemToIgnore(T* item) { _ignoreItems.push_back(item); }

    std::size_t EnteredItemsCount() const { return _enteredItems.size(); }
    bool HasEnteredItemsInside() const { return !_enteredItems.empty(); }
    bool HasOnlyOneEnteredItem() const { return _enteredItems.size() == 1; }
    T* FirstEnteredItem() const { return GetEnteredItem(0); }
    T* GetEnteredItem(std::size_t index) const {
        if (index >= _enteredItems.size())
            throw std::out_of_range("entered item " + std::to_string(index) + " of " +
                                    std::to_string(_enteredItems.size()));
        return _enteredItems[index];
    }

    void Awake() override { Initialize(); }
    void OnDisable() override { RemoveAllItems(); }
    void OnDestroy() override {
        ItemEntered.Clear();
        ItemExited.Clear();
        _logicBecameDisabled.ClearAllActions();
        _logicBecameEnabled.ClearAllActions();
    }

    void OnTriggerEnter(eng::Collider& other) override {
        T* item = other.GetGameObject().template GetComponent<T>();
        if (!item || Contains(_ignoreItems, item) || Contains(_enteredItems, item)) return;
        item->LogicBecameDisabled().Add(_enteredItemDisabledAction);
        _enteredItems.push_back(item);
        ItemEntered.Invoke(item);
    }

    void OnTriggerExit(eng::Collider& other) override {
        if (T* item = other.GetGameObject().template GetComponent<T>()) TryRemoveExitedItem(item);
    }

protected:
    // Lets every item go, in entry order; the list is empty before the first ItemExited.
    void RemoveAllItems() {
        if (_enteredItems.empty()) return;
        _leavingItems.swap(_enteredItems);
        for (T* item : _leavingItems) InvokeItemExited(item);
        _leavingItems.clear();
    }

    void TryRemoveExitedItem(T* item) {
        auto it = std::find(_enteredItems.begin(), _enteredItems.end(), item);
        if (it == _enteredItems.end()) return;
        _enteredItems.erase(it);
        InvokeItemExited(item);
    }

    void InvokeItemExited(T* item) {
        item->LogicBecameDisabled().Remove(_enteredItemDisabledAction);
        ItemExited.Invoke(item);
    }

private:
    static bool Contains(const std::vector<T*>& items, T* item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    void OnEnteredItemDisabled(eng::Object* sender) {
        if (T* item = dynamic_cast<T*>(sender)) TryRemoveExitedItem(item);
    }

    std::vector<T*> _ignoreItems;
    bool _initialized = false;
    eng::Delegate<eng::Object*> _enteredItemDisabledAction;
    std::vector<T*> _enteredItems;
    std::vector<T*> _leavingItems;  // the items being let go by RemoveAllItems
    NonAllocEvent<eng::Object*> _logicBecameEnabled;
    NonAllocEvent<eng::Object*> _logicBecameDisabled;
};
