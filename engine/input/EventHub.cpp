#include "engine/input/EventHub.hpp"

#include <algorithm>

namespace engine {

namespace {
enum Kind { kSystem = 1, kKey, kRuntime, kText };
}

ListenerId EventHub::addSystemListener(SystemListener fn) {
    Entry e;
    e.id = ListenerId{m_next++, 1};
    e.kind = kSystem;
    e.system = std::move(fn);
    m_entries.push_back(std::move(e));
    return m_entries.back().id;
}

ListenerId EventHub::addKeyListener(KeyListener fn) {
    Entry e;
    e.id = ListenerId{m_next++, 1};
    e.kind = kKey;
    e.key = std::move(fn);
    m_entries.push_back(std::move(e));
    return m_entries.back().id;
}

ListenerId EventHub::addRuntimeListener(const std::string& name, RuntimeListener fn) {
    Entry e;
    e.id = ListenerId{m_next++, 1};
    e.kind = kRuntime;
    e.name = name;
    e.runtime = std::move(fn);
    m_entries.push_back(std::move(e));
    return m_entries.back().id;
}

ListenerId EventHub::addTextListener(TextListener fn) {
    Entry e;
    e.id = ListenerId{m_next++, 1};
    e.kind = kText;
    e.text = std::move(fn);
    m_entries.push_back(std::move(e));
    return m_entries.back().id;
}

bool EventHub::removeListener(ListenerId id) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}


void EventHub::dispatchSystem(const SystemEvent& event) {
    std::vector<std::pair<ListenerId, SystemListener>> snapshot;
    for (auto& e : m_entries)
        if (e.kind == kSystem) snapshot.emplace_back(e.id, e.system);
    for (auto& [id, fn] : snapshot) {
        const bool alive = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
        if (alive && fn) fn(event);
    }
}

bool EventHub::dispatchKey(const KeyEvent& event) {
    std::vector<std::pair<ListenerId, KeyListener>> snapshot;
    for (auto& e : m_entries)
        if (e.kind == kKey) snapshot.emplace_back(e.id, e.key);
    bool consumed = false;
    for (auto& [id, fn] : snapshot) {
        const bool alive = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
        if (alive && fn && fn(event)) {
            consumed = true;
            break;
        }
    }
    return consumed;
}

void EventHub::dispatchRuntime(const RuntimeEvent& event) {
    std::vector<std::pair<ListenerId, RuntimeListener>> snapshot;
    for (auto& e : m_entries)
        if (e.kind == kRuntime && e.name == event.name) snapshot.emplace_back(e.id, e.runtime);
    for (auto& [id, fn] : snapshot) {
        const bool alive = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
        if (alive && fn) fn(event);
    }
}

void EventHub::dispatchText(const std::string& text) {
    std::vector<std::pair<ListenerId, TextListener>> snapshot;
    for (auto& e : m_entries)
        if (e.kind == kText) snapshot.emplace_back(e.id, e.text);
    for (auto& [id, fn] : snapshot) {
        const bool alive = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
        if (alive && fn) fn(text);
    }
}

}  // namespace engine
