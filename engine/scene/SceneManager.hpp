#pragma once
// Scenes registered by module name ("Script.Scene.Game") with a factory. A change to scene B
// while A is shown runs, in this order: B.create (when B is new), A.hide(Will), B.show(Will),
// A.hide(Did) (A's view is hidden), B.show(Did); then, with recycling on, A.destroy() and A's view
// and object are removed; with recycling off A is kept hidden and a later visit shows it again
// without create. Changes requested from inside any callback (a scene's own create included) are
// queued and carried out when the current dispatch ends (processPending); the last request wins.
//
// Every scene's view is a group in the stage, which sits at the bottom of the root, so layers
// created later (toasts, notices, letterbox bars) stay above every scene.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.hpp"
#include <nlohmann/json.hpp>

namespace engine {
namespace display { class DisplayTree; }

enum class ScenePhase { Will, Did };

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(const nlohmann::json& params) {}
    virtual void show(ScenePhase phase, const nlohmann::json& params) {}
    virtual void hide(ScenePhase phase) {}
    virtual void destroy() {}

    // The scene's own group; valid from before create until the scene is removed.
    [[nodiscard]] NodeId view() const { return m_view; }
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    friend class SceneManager;
    NodeId m_view;
    std::string m_name;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(display::DisplayTree& tree);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(const std::string& name, Factory factory);
    [[nodiscard]] bool isRegistered(const std::string& name) const;

    // Queues a change; returns false (and logs) for an unknown name.
    bool gotoScene(const std::string& name, nlohmann::json params = {});
    // Destroys a kept (hidden) scene; the shown scene is never removed.
    void removeScene(const std::string& name);
    void setRecycleOnSceneChange(bool on) { m_recycle = on; }
    [[nodiscard]] bool recycleOnSceneChange() const { return m_recycle; }

    [[nodiscard]] std::string currentSceneName() const;
    [[nodiscard]] Scene* currentScene();
    [[nodiscard]] Scene* findScene(const std::string& name);
    [[nodiscard]] NodeId stage() const { return m_stage; }
    [[nodiscard]] bool hasPending() const { return m_pending.has_value(); }

    // Carries out queued changes. The runtime calls it after every dispatch phase.
    void processPending();
    // Destroys every scene (the runtime's shutdown).
    void destroyAll();

private:
    void change(const std::string& name, const nlohmann::json& params);
    void destroyScene(std::unique_ptr<Scene> scene);

    display::DisplayTree& m_tree;
    NodeId m_stage;
    std::map<std::string, Factory> m_factories;
    std::map<std::string, std::unique_ptr<Scene>> m_scenes;  // created and not removed
    std::string m_current;
    bool m_recycle = false;
    bool m_changing = false;
    std::optional<std::pair<std::string, nlohmann::json>> m_pending;
};

}  // namespace engine
