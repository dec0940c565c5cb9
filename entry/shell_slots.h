#pragma once

#include "engine/object.h"
#include "entry/shell_log.h"
#include "entry/shell_slot_numbers.h"

#include <QColor>
#include <QDebug>
#include <QString>
#include <map>

namespace engine {
class Node;
class Text;
class InputField;
class Toggle;
class Button;
} // namespace engine

namespace entry {

// One registry of the shell: slot number -> object. Every screen addresses the shared panels,
// texts, inputs, toggles and buttons by the same fixed numbers; a slot nobody filled (or whose
// object is gone) reads as null and is logged, never undefined.
template <class T>
class SlotList {
public:
    explicit SlotList(const char* name) : m_name(name) {}

    void set(int slot, T* object) { m_slots[slot] = engine::Weak<T>(object); }
    T* get(int slot) const
    {
        auto it = m_slots.find(slot);
        T* found = it == m_slots.end() ? nullptr : it->second.get();
        if (!found)
            qCWarning(lcShell) << "shell:" << m_name << "slot" << slot << "is empty";
        return found;
    }
    T* operator[](int slot) const { return get(slot); }
    bool has(int slot) const
    {
        auto it = m_slots.find(slot);
        return it != m_slots.end() && it->second;
    }

private:
    const char* m_name;
    std::map<int, engine::Weak<T>> m_slots;
};

template <class V>
class ValueSlots {
public:
    void set(int slot, V value) { m_values[slot] = std::move(value); }
    V get(int slot) const
    {
        auto it = m_values.find(slot);
        return it == m_values.end() ? V() : it->second;
    }
    V operator[](int slot) const { return get(slot); }

private:
    std::map<int, V> m_values;
};

// The shell's registries, with the names and slot numbers every subsystem uses.
struct ShellSlots {
    SlotList<engine::Node> loadingGojList{"loadingGojList"}; // shared panels and windows
    SlotList<engine::Text> ldTextList{"ldTextList"};         // shared text labels
    SlotList<engine::InputField> ldIpfList{"ldIpfList"};     // input fields
    SlotList<engine::Toggle> ldTogList{"ldTogList"};         // toggles
    SlotList<engine::Button> ldBtns{"ldBtns"};               // buttons
    SlotList<engine::Node> ldRtfs{"ldRtfs"};                 // sliding areas of the event panel and banner
    ValueSlots<QColor> ldColorList;                          // colours
    ValueSlots<QString> ldSpriteList;                        // sprite names: 0 loading, 1 failed download
};

} // namespace entry
