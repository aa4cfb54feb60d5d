// A neighbour who can be tied up: the rope round him waits hidden on his figure with the tying
// animation, the tie is offered only a couple of metres behind him (the offer follows him), only
// once the rope is taken and never through a wall, and the rope round him holds him still, even
// against a search that gives up and sends him on.
#include "SceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"
#include "scenes/kit/HouseLoader.h"

using namespace scenetest;

namespace {

constexpr const char* kHouse = R"([day]
objective = "Tie him up"
start = [0, -8]
timer = 100
[house]
name = "Box"
lift = 0.03
things = [
  { kind = "floor", name = "Floor", area = [-6, 0, 6, 14], color = "oak" },
  { kind = "block", name = "Screen", at = [0.6, 1.5, 7], size = [0.1, 3, 14], color = "cream" },
]
[[room]]
name = "Store"
things = [
  { kind = "rope", name = "Rope", at = [5, 1.2, 13] },
]
[[room]]
name = "No_doors"
things = []
[[neighbour]]
waypoints = [[0, 3], [0, 13]]
closers = "No_doors"
speed = 1
closeness_searches = false
tie_after = "Rope"
tie_behind = 2.4
)";

class NeighbourTieTest : public SceneTest {
protected:
    void build() {
        scenes::kit::HouseProblems problems("tie.toml");
        Engine::get().loadFixture([&](Scene& s) { problems = scenes::kit::HouseLoader::build(s, kHouse, "tie.toml"); });
        ASSERT_TRUE(problems.empty()) << problems.text();
        Scene& s = Engine::get().activeScene();
        gc = s.findObjectOfType<game::Game_controller>();
        nc = s.findObjectOfType<game::Neighbour_controller>();
        ASSERT_NE(gc, nullptr);
        ASSERT_NE(nc, nullptr);
        frames(2);
    }
    Vec3 him() const { return nc->transform().position(); }
    // Stands the player `along` metres ahead of him (negative: behind) and `aside` metres toward
    // his right(), the side where a screen runs along his path 0.6 m from it.
    void standAlong(float along, float aside = 0) {
        const Vec3 at = him() + nc->transform().forward() * along + nc->transform().right() * aside;
        gc->gameObject().transform().setPosition({at.x, 0.03f, at.z});
        frames(3);
    }
    bool tieShown() const { return gc->Drop_Rope && gc->Drop_Rope->gameObject().activeInHierarchy(); }

    game::Game_controller* gc = nullptr;
    game::Neighbour_controller* nc = nullptr;
};

TEST_F(NeighbourTieTest, TheTieIsOfferedBehindHimOnlyOnceTheRopeIsTaken) {
    build();
    ASSERT_TRUE(gc->Rope_Tobetied);
    EXPECT_FALSE(gc->Rope_Tobetied->activeSelf());
    const GameObject* holder = gc->Rope_Tobetied->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isDescendantOf(nc->gameObject()));
    ASSERT_NE(holder->getComponent<Animator>(), nullptr);
    EXPECT_FALSE(holder->getComponent<Animator>()->enabled());
    EXPECT_TRUE(gc->Hitted_HeadSoundSource);

    // The offer keeps its place behind him as he walks.
    frames(60);
    const GameObject& zone = object("Neighbour_tie_offer");
    EXPECT_NEAR(zone.transform().position().z, him().z - 2.4f, 0.05f);
    EXPECT_NEAR(zone.transform().position().x, him().x, 0.05f);

    standAlong(-2.4f);
    EXPECT_FALSE(tieShown()) << "the rope still hangs in the store";
    engine::scene::destroy(object("Rope"));
    frames(1);
    standAlong(-2.4f);
    EXPECT_TRUE(tieShown());
    standAlong(2.4f);
    EXPECT_FALSE(tieShown()) << "offered in front of him";
    standAlong(-5.0f);
    EXPECT_FALSE(tieShown()) << "offered far behind him";
    standAlong(-2.4f, 0.9f);
    EXPECT_FALSE(tieShown()) << "offered through the screen beside him";
    standAlong(-2.4f, -0.5f);
    EXPECT_TRUE(tieShown());
}

TEST_F(NeighbourTieTest, TheRopeRoundHimHoldsHimStill) {
    build();
    frames(30);
    const Vec3 walking = him();
    frames(30);
    EXPECT_GT(glm::length(him() - walking), 0.3f) << "he walks before the tie";

    gc->OnclickPdrop_Tie();
    frames(2);
    EXPECT_TRUE(gc->Rope_Tobetied->activeSelf());
    const Vec3 tied = him();
    // What a search that gives up does: send him on.
    nc->Follow_path = true;
    frames(60);
    EXPECT_LT(glm::length(him() - tied), 0.05f);
    EXPECT_FALSE(nc->Follow_path);
    const auto* anim = nc->gameObject().getComponent<game::Neighbour_animationController>();
    EXPECT_TRUE(anim->isidle);
    EXPECT_FALSE(anim->iswalking || anim->isrunning);
    EXPECT_FALSE(nc->gameObject().getComponent<game::Searching_forPlayer>()->Distance_SearchPlayer);
}

}  // namespace
