// A scene change lets the old scene's pictures go before the new scene loads its own, so the
// two scenes' art is never in memory at once (the final boss's sheets and the closing story's
// pictures together went past the memory a phone gives the game).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/render/TextureCache.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

TEST(TextureCacheTest, ASceneChangeReleasesTheOldPicturesBeforeLoadingNewOnes) {
    fs::path dir = fs::temp_directory_path() / ("sb_texture_cache_" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto picture = [&](const std::string& name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
        std::string path = (dir / (name + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    };
    const std::string hero = picture("hero"), boss = picture("boss"), story = picture("story");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(software, nullptr);
    {
        TextureCache cache;
        cache.SetRenderer(software);
        cache.Get(hero);
        cache.Get(boss);
        cache.EndFrame();
        ASSERT_EQ(cache.Loaded(), 2);

        // The next scene draws the story first, then the hero it shares with the old scene.
        cache.ReleaseUnusedAfterNextFrame();
        EXPECT_NE(cache.Get(story).texture, nullptr);
        EXPECT_EQ(cache.Loaded(), 1) << "the old scene's pictures were still loaded";
        EXPECT_NE(cache.Get(hero).texture, nullptr);  // drawn again: loaded again
        cache.EndFrame();
        EXPECT_EQ(cache.Loaded(), 2);

        // A picture drawn before the first new one stays as it is.
        cache.ReleaseUnusedAfterNextFrame();
        const Picture& kept = cache.Get(hero);
        cache.Get(boss);
        EXPECT_EQ(cache.Get(hero).texture, kept.texture);
        EXPECT_EQ(cache.Loaded(), 2);
        cache.EndFrame();
        cache.Get(story);
        EXPECT_EQ(cache.Loaded(), 3) << "a load after the release frame let pictures go";
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
