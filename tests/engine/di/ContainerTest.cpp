/*
 * Checks how the container creates, shares and initialises objects, and how it looks up bindings
 * through a parent. The services write their construction and initialisation to a shared trace, so
 * the tests can tell when an object is made, not just that it exists. Binding creates nothing by
 * itself; Build makes what is non-lazy or needs initialising, and Resolve makes the rest on
 * demand. The last test ties bindings to scene objects, which can be destroyed while still bound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

using namespace eng;

namespace {

std::vector<std::string> g_trace;

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

// Construction and initialisation are traced separately because Build runs them as two passes. The
// two bases let one object be bound as a service and as something to initialise.
struct Service : IService, IInitializable {
    Service() { g_trace.push_back("new Service"); }
    std::string Name() const override { return "service"; }
    void Initialize() override { g_trace.push_back("init Service"); }
};

struct Eager : IInitializable {
    Eager() { g_trace.push_back("new Eager"); }
    void Initialize() override { g_trace.push_back("init Eager"); }
};

struct SelfOnly : IInitializable {
    SelfOnly() { g_trace.push_back("new SelfOnly"); }
    void Initialize() override { g_trace.push_back("init SelfOnly"); }
};

struct Consumer {
    std::shared_ptr<IService> Dependency;
    explicit Consumer(std::shared_ptr<IService> d) : Dependency(std::move(d)) {}
    // Consumer has no default constructor, so the container builds it through this function, which
    // fetches the dependency from the container it is given.
    static std::shared_ptr<Consumer> Create(Container& c) {
        return std::make_shared<Consumer>(c.Resolve<IService>());
    }
};

struct Config {
    int Value = 0;
};

class ServicesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        // The order of these two bindings doesn't matter: Consumer looks up IService when it is
        // resolved, not when it is bound.
        container.BindInterfacesAndSelfTo<Service, IService>().AsSingle();
        container.Bind<Consumer>().AsSingle();
    }
};

}  // namespace

TEST(Container, BindingKindsAndInitialisationOrder) {
    g_trace.clear();
    Container container;
    container.BindInterfacesAndSelfTo<Eager>().AsSingle().NonLazy();
    container.Bind<SelfOnly>().AsSingle().NonLazy();                    // self only: never initialised
    container.BindInterfacesAndSelfTo<Service, IService>().AsSingle();  // lazy, but initialised after build
    EXPECT_TRUE(g_trace.empty());
    container.Build();
    // All three objects are constructed before the first Initialize runs, so an Initialize can
    // count on the others being there.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"new Eager", "new SelfOnly", "new Service", "init Eager",
                                                 "init Service"}));
    // Both keys must lead to the same object; a separate instance for the interface would split
    // the service's state.
    EXPECT_EQ(container.Resolve<IService>().get(), container.Resolve<Service>().get());
    container.Build();  // once only
    EXPECT_EQ(g_trace.size(), 5u);
}

TEST(Container, InterfaceToImplementationIsLazyAndSingle) {
    g_trace.clear();
    Container container;
    container.Bind<IService>().To<Service>().AsSingle();
    container.Build();
    EXPECT_TRUE(g_trace.empty());  // not an interfaces-and-self binding: not created, not initialised
    auto first = container.Resolve<IService>();
    EXPECT_EQ(first, container.Resolve<IService>());
    EXPECT_EQ(g_trace, (std::vector<std::string>{"new Service"}));
    // Naming Service as the implementation does not make it a key of its own.
    EXPECT_FALSE(container.HasBinding<Service>());
}

TEST(Container, InstancesFactoriesAndExplicitConstructorDependencies) {
    Container container;
    auto config = std::make_shared<Config>();
    config->Value = 4;
    container.BindInstance(config);
    // The container will hold a plain pointer to this object, so it is declared before that
    // container and outlives it.
    Config sceneObject{9};
    // The factory reads Config from the container when the string is resolved, so the value 4
    // becomes "4".
    container.Bind<std::string>().FromFactory([](Container& c) {
        return std::make_shared<std::string>(std::to_string(c.Resolve<Config>()->Value));
    });
    ServicesInstaller().InstallBindings(container);
    EXPECT_EQ(container.Resolve<Config>(), config);
    EXPECT_EQ(*container.Resolve<std::string>(), "4");
    EXPECT_EQ(container.Resolve<Consumer>()->Dependency->Name(), "service");

    Container other;
    other.BindInstance(&sceneObject);  // not owned
    EXPECT_EQ(other.Resolve<Config>().get(), &sceneObject);
}

TEST(Container, ChildSeesTheParentsBindingsButNotTheReverse) {
    Container parent;
    parent.BindInstance(std::make_shared<Config>());
    Container child(&parent);
    child.Bind<Consumer>().FromFactory([](Container&) {
        return std::make_shared<Consumer>(std::shared_ptr<IService>());  // only to show the child resolves
    });
    child.BindInterfacesAndSelfTo<Service, IService>();
    EXPECT_EQ(child.Resolve<Config>(), parent.Resolve<Config>());
    // TryResolve reports a missing binding as null where Resolve would throw.
    EXPECT_NE(child.TryResolve<Consumer>(), nullptr);
    EXPECT_EQ(parent.TryResolve<Consumer>(), nullptr);
}

TEST(Container, MisuseThrows) {
    // With neither a default constructor nor a Create function, this type can be bound but not
    // built, so the error comes at Resolve.
    struct NeedsArgs {
        explicit NeedsArgs(int) {}
    };
    Container container;
    // This has to run before the binding below, while Config is still unknown.
    EXPECT_THROW(container.Resolve<Config>(), BindingException);
    container.Bind<Config>();
    EXPECT_THROW(container.Bind<Config>(), BindingException);
    container.Bind<NeedsArgs>();
    EXPECT_THROW(container.Resolve<NeedsArgs>(), BindingException);
    struct Loop {
        // Create asks for the type it is building. The container must notice the cycle, or the
        // calls would nest until the stack ran out.
        static std::shared_ptr<Loop> Create(Container& c) {
            c.Resolve<Loop>();
            return std::make_shared<Loop>();
        }
    };
    container.Bind<Loop>();
    EXPECT_THROW(container.Resolve<Loop>(), BindingException);
}

namespace {
struct IDoor {
    virtual ~IDoor() = default;
};
struct SceneDoor : Component, IDoor {};
}  // namespace

TEST(Container, ABoundSceneObjectReadsAsMissingOnceDestroyed) {
    Application app;
    auto* door = GameObject::Create("door")->AddComponent<SceneDoor>();
    auto* backDoor = GameObject::Create("back door")->AddComponent<SceneDoor>();
    Container parent;
    // The parent knows the back door by its interface alone, so it can stand in for IDoor but not
    // for SceneDoor.
    parent.BindInstance<IDoor>(backDoor);
    Container scene(&parent);
    scene.BindInstance(door);
    scene.BindInstance<IDoor>(door);  // by an interface too
    ASSERT_EQ(scene.Resolve<SceneDoor>().get(), door);
    // The IDoor part may lie at another address than the component itself, so the pointer is
    // converted before comparing.
    ASSERT_EQ(scene.Resolve<IDoor>().get(), static_cast<IDoor*>(door));

    Destroy(&door->GetGameObject());
    EXPECT_TRUE(scene.HasBinding<SceneDoor>());  // destroys are deferred to the end of the frame
    // The end of this frame carries out the destroy, and both of the scene's bindings to the door
    // then read as missing.
    app.RunFrame();
    EXPECT_FALSE(scene.HasBinding<SceneDoor>());
    EXPECT_EQ(scene.TryResolve<SceneDoor>(), nullptr);
    EXPECT_THROW(scene.Resolve<SceneDoor>(), BindingException);
    // Missing here, the parent's binding shows through.
    EXPECT_EQ(scene.Resolve<IDoor>().get(), static_cast<IDoor*>(backDoor));
}
