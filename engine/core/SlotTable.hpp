#pragma once
// A slot table that hands out generational ids (see Handle.hpp) stamped with its owner's runtime
// serial. Freed slots are reused with a new generation. Lookups of stale ids, and of ids stamped
// with another runtime's serial, return nullptr.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.hpp"

namespace engine {

template <class Tag, class T>
class SlotTable {
public:
    using IdType = Id<Tag>;

    explicit SlotTable(RuntimeSerial runtime = 0) : m_runtime(runtime) {}
    [[nodiscard]] RuntimeSerial runtime() const { return m_runtime; }

    template <class... Args>
    IdType emplace(Args&&... args) {
        std::uint32_t index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(m_slots.size());
            m_slots.push_back(Slot{});
        }
        Slot& slot = m_slots[index];
        slot.value.emplace(std::forward<Args>(args)...);
        ++m_live;
        return IdType{index, slot.generation, m_runtime};
    }

    [[nodiscard]] T* get(IdType id) {
        if (id.runtime != m_runtime || id.index >= m_slots.size()) return nullptr;
        Slot& slot = m_slots[id.index];
        if (slot.generation != id.generation || !slot.value) return nullptr;
        return &*slot.value;
    }
    [[nodiscard]] const T* get(IdType id) const {
        return const_cast<SlotTable*>(this)->get(id);
    }
    [[nodiscard]] bool isValid(IdType id) const { return get(id) != nullptr; }

    // Frees the slot; returns the value so the caller can finish with it (for example run a
    // callback stored in it) after the id has turned stale.
    std::optional<T> erase(IdType id) {
        if (!get(id)) return std::nullopt;
        Slot& slot = m_slots[id.index];
        std::optional<T> out = std::move(slot.value);
        slot.value.reset();
        if (++slot.generation == 0) slot.generation = 1;
        m_free.push_back(id.index);
        --m_live;
        return out;
    }

    [[nodiscard]] std::size_t size() const { return m_live; }

    // Visits every live value with its id, in slot order.
    template <class F>
    void forEach(F&& f) {
        for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].value) f(IdType{i, m_slots[i].generation, m_runtime}, *m_slots[i].value);
        }
    }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::optional<T> value;
    };
    RuntimeSerial m_runtime;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

}  // namespace engine
