/*
 * Switches between named scenes in two stages: gotoScene only stores a request, and processPending
 * later hands it to change, which makes or finds the scene and runs the hide and show callbacks.
 * Live scenes are owned by m_scenes, while m_current names the shown one and is updated late in a
 * change. Scenes leave through destroyScene, after they have been taken out of the map.
 */
#include "engine/scene/SceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/display/DisplayTree.hpp"

namespace engine {

SceneManager::SceneManager(display::DisplayTree& tree) : m_tree(tree) {
    m_stage = m_tree.newGroup(m_tree.root());
    m_tree.toBack(m_stage);
    m_tree.get(m_stage)->name = "stage";
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, Factory factory) { m_factories[name] = std::move(factory); }

bool SceneManager::isRegistered(const std::string& name) const { return m_factories.count(name) != 0; }

bool SceneManager::gotoScene(const std::string& name, nlohmann::json params) {
    if (!isRegistered(name)) {
        log::print("gotoScene: no scene registered as \"" + name + "\"");
        return false;
    }
    // There is one slot, not a list: asking for "A" and then "B" before the next processPending
    // shows only "B".
    m_pending = std::make_pair(name, std::move(params));
    return true;
}

std::string SceneManager::currentSceneName() const { return m_current; }

Scene* SceneManager::currentScene() { return findScene(m_current); }

Scene* SceneManager::findScene(const std::string& name) {
    auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : it->second.get();
}

void SceneManager::processPending() {
    // A change requested during a change (in create or show) is carried out right after it.
    if (m_changing) return;
    while (m_pending) {
        // The request is moved into locals and the slot emptied before change runs, so a request
        // made by a callback lands in a free slot and the loop picks it up next.
        auto [name, params] = std::move(*m_pending);
        m_pending.reset();
        m_changing = true;
        change(name, params);
        m_changing = false;
    }
}

void SceneManager::change(const std::string& name, const nlohmann::json& params) {
    const std::string previousName = m_current;
    // Null on the first change, when no scene is shown yet; the hide steps are then skipped.
    Scene* previous = findScene(previousName);
    const bool same = previous && previousName == name;

    Scene* next = findScene(name);
    if (!next || same) {
        // A change to the shown scene rebuilds it when recycling is on (a fresh scene per visit).
        if (same && !m_recycle) {
            previous->hide(ScenePhase::Will);
            previous->hide(ScenePhase::Did);
            previous->show(ScenePhase::Will, params);
            previous->show(ScenePhase::Did, params);
            return;
        }
        auto made = m_factories[name]();
        made->m_name = name;
        made->m_view = m_tree.newGroup(m_stage);
        m_tree.get(made->m_view)->name = "scene:" + name;
        next = made.get();
        if (same) {
            // Keep the old one alive under a temporary key until it is destroyed below.
            m_scenes[name + "\x1f(old)"] = std::move(m_scenes[name]);
            previous = m_scenes[name + "\x1f(old)"].get();
        }
        // Stored before create runs, so findScene already returns the new scene from inside it,
        // while currentSceneName still gives the previous name.
        m_scenes[name] = std::move(made);
        next->create(params);
    } else {
        // A kept scene was left invisible by the change that hid it, so it is raised and made
        // visible again before its show callbacks.
        m_tree.toFront(next->view());
        if (display::Node* v = m_tree.get(next->view())) v->isVisible = true;
    }

    if (previous) previous->hide(ScenePhase::Will);
    next->show(ScenePhase::Will, params);
    if (previous) {
        previous->hide(ScenePhase::Did);
        if (display::Node* v = m_tree.get(previous->view())) v->isVisible = false;
    }
    m_current = name;
    next->show(ScenePhase::Did, params);

    if (previous && m_recycle) {
        const std::string key = same ? name + "\x1f(old)" : previousName;
        auto it = m_scenes.find(key);
        if (it != m_scenes.end()) {
            // Taken out of the map first, so that destroy() runs when the scene can no longer be
            // found by name.
            auto owned = std::move(it->second);
            m_scenes.erase(it);
            destroyScene(std::move(owned));
        }
    }
}

void SceneManager::destroyScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // The callback runs while the view still exists; the group is removed next, and the scene
    // object is freed on return.
    scene->destroy();
    m_tree.remove(scene->view());
}

void SceneManager::removeScene(const std::string& name) {
    if (name == m_current) return;
    auto it = m_scenes.find(name);
    if (it == m_scenes.end()) return;
    auto owned = std::move(it->second);
    m_scenes.erase(it);
    destroyScene(std::move(owned));
}

void SceneManager::destroyAll() {
    m_pending.reset();
    // Starts again from begin() on each pass, so no iterator is held across a destroy() callback
    // that may change the map.
    while (!m_scenes.empty()) {
        auto it = m_scenes.begin();
        auto owned = std::move(it->second);
        m_scenes.erase(it);
        destroyScene(std::move(owned));
    }
    m_current.clear();
}

}  // namespace engine
