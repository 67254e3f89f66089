#pragma once
// System events (start, suspend, resume, exit), key events and named runtime events. Several
// listeners per kind run in installation order. A key listener returns true to consume the event;
// dispatchKey() reports whether any listener consumed it (an unconsumed back key would close
// the app on a phone; here it changes nothing). Listeners may add or remove listeners while a
// dispatch runs: the dispatch works on a snapshot and skips removed entries.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/input/Events.hpp"

namespace engine {

class EventHub {
public:
    // `runtime` is the serial stamped into the listener ids (see Handle.hpp); ids of another
    // runtime are refused.
    explicit EventHub(RuntimeSerial runtime = 0) : m_runtime(runtime) {}

    using SystemListener = std::function<void(const SystemEvent&)>;
    using KeyListener = std::function<bool(const KeyEvent&)>;
    using RuntimeListener = std::function<void(const RuntimeEvent&)>;
    using TextListener = std::function<void(const std::string&)>;

    ListenerId addSystemListener(SystemListener fn);
    ListenerId addKeyListener(KeyListener fn);
    ListenerId addRuntimeListener(const std::string& name, RuntimeListener fn);
    // Text typed into the focused native text field (the headless script's "text" lines).
    ListenerId addTextListener(TextListener fn);
    bool removeListener(ListenerId id);

    void dispatchSystem(const SystemEvent& event);
    bool dispatchKey(const KeyEvent& event);
    void dispatchRuntime(const RuntimeEvent& event);
    void dispatchText(const std::string& text);

private:
    struct Entry {
        ListenerId id;
        int kind = 0;
        std::string name;
        SystemListener system;
        KeyListener key;
        RuntimeListener runtime;
        TextListener text;
        bool removed = false;
    };
    ListenerId addEntry(Entry entry);

    RuntimeSerial m_runtime;
    std::vector<Entry> m_entries;
    std::uint32_t m_next = 1;
};

}  // namespace engine
