# A thin front for the CMake presets. Every command first installs what it needs and is missing.
.PHONY: build run test test-sanitized test-threads test-window web run-web web-bot test-web play-web bench bench-web shots format check-format clean

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

# $(call compile,PRESET[,TARGETS])
define compile
	@cmake --preset $(1) --log-level=WARNING >/dev/null
	cmake --build --preset $(1) -j $(JOBS) $(if $(2),--target $(2))
endef

build: setup-native
	$(call compile,release,content little-scenes playtest)

run: setup-native
	$(call compile,release,content little-scenes)
	build/release/little-scenes

test: setup-native
	$(call compile,release)
	ctest --preset release -j $(JOBS)

test-sanitized: setup-native
	$(call compile,sanitized)
	ctest --preset sanitized -j $(JOBS)

# Three scenes of different categories, whose mini-games share little code: at the bot's first seed, the garden,
# the excavator and the rainbow. A play that ends without its mini-game fails.
THREAD_SCENES = scene/animals/farm scene/vehicles/river scene/fairy/enchanted-forest

test-threads: setup-native
	$(call compile,thread)
	ctest --preset thread -j $(JOBS)
	for screen in $(THREAD_SCENES); do \
	    score=$$(build/thread/playtest play --size 480x270 $$screen) || exit 1; \
	    echo "$$screen $$score"; \
	    echo "$$score" | grep -q '"celebrationClasses":1,' || { echo "$$screen ended without a mini-game" >&2; exit 1; }; \
	done

test-window: build setup-window
	xvfb-run -a -s '-screen 0 1280x720x24' tests/window/play.sh build/release/little-scenes
	xvfb-run -a -s '-screen 0 1080x1920x24' tests/window/fits.sh build/release/little-scenes
	xvfb-run -a -s '-screen 0 1024x600x24' tests/window/fits.sh build/release/little-scenes

web: setup-web
	$(call compile,web)

run-web: web
	node tools/web/serve.mjs build/web

# The bot plays in Chromium on a page of its own, in build/web-bot.
web-bot: setup-web
	$(call compile,web-bot)

# Each file ends itself within its own bound. This later one stops a file held by a loop, where its own timer cannot
# fire; not a browser file, though, whose library handles SIGTERM itself.
test-web: web web-bot setup-browser
	node --test --test-timeout=400000 tests/web/*.test.mjs

play-web: web-bot setup-browser
	node tests/web/playthrough.mjs

bench: build
	build/release/playtest bench

bench-web: web setup-browser
	node tools/web/bench.mjs build/web

shots: build
	build/release/playtest shots --out build/shots

format: setup-format
	@clang-format -i $(SOURCES)

check-format: setup-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

setup-%:
	@tools/setup.sh $*
