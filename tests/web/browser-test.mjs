// The browser test: headless Chromium loads the browser build. The scripted walk must pass inside the
// page and its gallery pictures must look as the native headless build's; the game itself must look
// as the native build at fixed-clock moments, answer a finger's tap once, start its music on the first
// tap and keep its store across a reload. Prints the page's figures (download size, time to the first
// frame, frame times). Exit status 0 when everything holds.
//
// Usage: node tests/web/browser-test.mjs BUILD_WEB_DIR NATIVE_PROGRAM WORK_DIR
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { Browser, freePort } from "./WebDriver.mjs";
import { compareInPage } from "./PictureCompare.mjs";

const [webDir, nativeProgram, workDir] = process.argv.slice(2);
if (!workDir) {
    console.error("usage: browser-test.mjs BUILD_WEB_DIR NATIVE_PROGRAM WORK_DIR");
    process.exit(2);
}
const width = 1024;
const height = 768;
const phone = { width: 1136, height: 640 };
// Moments compared with the native build, which writes the first frame and one at each whole second:
// the splash, the title as it settles, the title.
const moments = [{ at: 1 / 60, name: "t0000s.png" }, { at: 2, name: "t0002s.png" }, { at: 5, name: "t0005s.png" }];
// The title's play button and its word "Gala", in CSS pixels of a 1024 × 768 page.
const playButton = { x: 393, y: 625 };
const titleWord = { x: 680, y: 180, width: 250, height: 100 };
// A place on the hub where no button is, and the hub's pillow-fight picture.
const emptyPlace = { x: 512, y: 740 };
const pillowTile = { x: 735, y: 210 };
// The pillow fight's settings gear and, once it has unfolded, its share button.
const settingsGear = { x: 50, y: 55 };
const shareButton = { x: 450, y: 55 };

// A black picture of the page's size, made by the page (base64 PNG).
const blackFrame = (browser) => browser.run(`
    const canvas = document.createElement("canvas");
    canvas.width = ${width};
    canvas.height = ${height};
    const context = canvas.getContext("2d");
    context.fillStyle = "black";
    context.fillRect(0, 0, canvas.width, canvas.height);
    return canvas.toDataURL("image/png").split(",")[1];`);

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png" };
function serve(roots, port) {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, "http://127.0.0.1");
        const [prefix, root] = Object.entries(roots).find(([p]) => url.pathname.startsWith(p));
        const file = path.join(root, path.normalize(decodeURIComponent(url.pathname.slice(prefix.length))));
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                                  "Cache-Control": "no-cache" });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

const failures = [];
function check(condition, what) {
    console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
    if (!condition) failures.push(what);
}

// The native build's pictures: the gallery of the walk, and the title's frames at whole seconds.
function nativePictures() {
    const dir = path.join(workDir, "native");
    fs.rmSync(dir, { recursive: true, force: true });
    const frames = Math.round(Math.max(...moments.map((m) => m.at)) * 60) + 1;
    execFileSync(nativeProgram, ["--headless", "--seed", "1", "--size", `${width}x${height}`, "--frames",
                                 String(frames), "--screenshots", dir], { stdio: "ignore" });
    execFileSync(nativeProgram, ["--headless", "--seed", "1", "--size", `${phone.width}x${phone.height}`, "--frames",
                                 "301", "--screenshots", path.join(dir, "phone")], { stdio: "ignore" });
    execFileSync(nativeProgram, ["--headless", "--autoplay", "--seed", "1", "--gallery", path.join(dir, "gallery")],
                 { stdio: "ignore" });
    return dir;
}

// A page of a phone's size takes the phone layout, as the native build at that surface size.
async function phoneLayout(browser, page) {
    await browser.setViewport(phone.width, phone.height);
    await browser.go(`${page}?clock=fixed&seed=1&hold=5`);
    await browser.waitFor("return window.snuggle.gameTime >= 5 - 1e-6", "the title on a phone-sized page");
    const shot = await saveShot(browser, "browser-phone-t0005s.png");
    const difference = await compareInPage(browser, shot, "/native/phone/t0005s.png");
    check(difference.matches, `a ${phone.width} × ${phone.height} page shows the phone layout (${difference.summary})`);
    await browser.setViewport(width, height);
}

// The walk in the page, held at each gallery picture for a screenshot to compare with the native one.
async function autoplayInPage(browser, page, native) {
    await browser.go(`${page}?autoplay=1&seed=1&hold=pictures`);
    const expected = fs.readdirSync(path.join(native, "gallery")).filter((name) => name.endsWith(".png") &&
                                                                                     name !== "sheet.png");
    const seen = [];
    for (;;) {
        const now = await browser.waitFor(`const s = window.snuggle;
            const at = s.pictureHeld || s.state.startsWith("autoplay ");
            return at && { held: s.pictureHeld, state: s.state, picture: s.picture };`,
                                          "the walk's next picture or its end", 120000);
        if (!now.held) {
            check(now.state === "autoplay passed", `the scripted walk passes in the page (${now.state})`);
            break;
        }
        const name = now.picture.file;
        seen.push(name);
        const shot = await saveShot(browser, `autoplay-${name}`);
        const known = expected.includes(name);
        const difference = known ? await compareInPage(browser, shot, `/native/gallery/${name}`)
                                 : { matches: false, summary: "the native gallery has no such picture" };
        check(difference.matches, `walk picture ${name} looks as the native one (${difference.summary})`);
        await browser.run("window.snuggle.pictureHeld = false;");
    }
    check(seen.length === expected.length, `the walk in the page took ${seen.length} pictures, ` +
                                           `the native walk ${expected.length}`);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const audioState = (browser) =>
    browser.run("const a = Module.SDL2 && Module.SDL2.audioContext; return a ? a.state : 'none'");
const hostCalled = (browser, line, what, timeoutMs = 20000) =>
    browser.waitFor(`return window.snuggle.hostLog.includes(${JSON.stringify(line)})`, what, timeoutMs);
async function saveShot(browser, name) {
    const shot = await browser.screenshotBase64();
    fs.writeFileSync(path.join(workDir, name), Buffer.from(shot, "base64"));
    return shot;
}

// The game on the fixed clock against the native pictures, then the comparison's own faults: it
// must see a black frame, another screen and a word gone.
async function fixedClockMoments(browser, page) {
    await browser.go(`${page}?clock=fixed&seed=1&hold=0`);
    await browser.waitFor("return window.snuggle.state !== 'loading' && window.snuggle.state", "the launch");
    for (const { at, name } of moments) {
        await browser.run(`window.snuggle.holdAt = ${at};`);
        await browser.waitFor(`return window.snuggle.gameTime >= ${at} - 1e-6`, `game time ${at.toFixed(2)} s`);
        const shot = await saveShot(browser, `browser-${name}`);
        const difference = await compareInPage(browser, shot, `/native/${name}`);
        check(difference.matches, `${name}: the page looks as the native build (${difference.summary})`);
    }
    const titleShot = fs.readFileSync(path.join(workDir, "browser-t0005s.png")).toString("base64");
    const faults = [
        { what: "a black frame", shot: await blackFrame(browser), against: "t0005s.png" },
        { what: "the splash for the title", shot: titleShot, against: "t0000s.png" },
        { what: "the title without its word \"Gala\"", shot: titleShot, against: "t0005s.png", cover: titleWord },
    ];
    for (const fault of faults) {
        const difference = await compareInPage(browser, fault.shot, `/native/${fault.against}`, fault.cover);
        check(!difference.matches, `the comparison notices ${fault.what} (${difference.summary})`);
    }
}

// Goes on from the held title: a finger opens the hub, reaches the game once, and starts the music.
// The browser may follow a finger's tap with mouse events of its own; on the hub a touch's end away
// from its buttons writes one "ccp(" line.
async function fingerTaps(browser) {
    const audioBefore = await audioState(browser);
    await browser.run("window.snuggle.holdAt = undefined;");
    const hostBefore = await browser.run("return window.snuggle.hostLog.length");
    await browser.tap(playButton.x, playButton.y, "touch");
    await hostCalled(browser, "sendScreen snugglepawsgala_Level_Selection", "the hub").catch(() => false);
    const afterTap = await browser.run(`return window.snuggle.hostLog.slice(${hostBefore})`);
    check(afterTap.includes("sendScreen snugglepawsgala_Level_Selection"),
          `a finger's tap on play opens the hub (host calls: ${afterTap.join(", ")})`);
    const hubSettled = await browser.run("return window.snuggle.gameTime") + 2;
    await browser.waitFor(`return window.snuggle.gameTime > ${hubSettled}`, "the hub settled");
    await saveShot(browser, "browser-hub.png");
    const logBefore = await browser.run("return window.snuggle.log.length");
    await browser.tap(emptyPlace.x, emptyPlace.y, "touch");
    await browser.waitFor(`return window.snuggle.log.length > ${logBefore}`, "the touch's end", 5000).catch(() => 0);
    await pause(1000); // time for a second, mistaken touch to arrive
    const touchEnds = await browser.run(
        `return window.snuggle.log.slice(${logBefore}).filter((line) => line.startsWith("ccp("))`);
    check(touchEnds.length === 1, `a finger's tap reaches the game once (${touchEnds.join(" ") || "no touch"})`);
    const audioAfter = await audioState(browser);
    check(audioAfter === "running", `the music plays after the first tap (audio ${audioBefore} → ${audioAfter})`);
}

// The store survives a reload: a choice of language written into it comes back at the next launch
// (which then tells the host its language twice).
async function storeAcrossReload(browser, page) {
    await browser.run(`
        const file = "/snuggle/UserDefault.xml";
        const text = FS.readFile(file, { encoding: "utf8" });
        window.snuggle.saved = false;
        Module.onStorePersisted = () => { window.snuggle.saved = true; };
        FS.writeFile(file, text.replace("<dict>",
            "<dict>\\n<key>IsLocalAppLanguage</key><true/><key>MyMultiLanguageID</key><integer>19</integer>"));`);
    await browser.waitFor("return window.snuggle.saved", "the store written to IndexedDB", 20000);
    await browser.go(page);
    await browser.waitFor("return window.snuggle.state === 'running'", "the launch after a reload");
    const calls = await browser.run("return window.snuggle.hostLog.filter((l) => l.startsWith('call_multilang'))");
    check(calls.length === 2, `after a reload the stored language choice is read (${calls.join(", ")})`);
}

// On the real clock: the time to the first frame and the frame times of the title and of the pillow
// fight (the busy phase); then its settings panel shares the picture as a download.
async function realClock(browser, page) {
    await browser.go(page);
    const firstFrameMs = await browser.waitFor("return window.snuggle.firstFrameMs", "the first frame");
    await browser.waitFor("return window.snuggle.gameTime > 4", "the title on the real clock");
    const title = await frameTimes(browser, 2000);
    await browser.tap(playButton.x, playButton.y);
    await hostCalled(browser, "sendScreen snugglepawsgala_Level_Selection", "the hub");
    await pause(2500);
    await browser.tap(pillowTile.x, pillowTile.y);
    await hostCalled(browser, "sendScreen snugglepawsgala_Pillow_View", "the pillow fight");
    await pause(2500);
    const busy = await frameTimes(browser, 3000);

    await browser.run(`window.downloads = [];
        HTMLAnchorElement.prototype.click = function () {
            const link = this;
            fetch(link.href).then((r) => r.blob()).then((blob) =>
                downloads.push({ name: link.download, size: blob.size, type: blob.type }));
        };`);
    await browser.tap(settingsGear.x, settingsGear.y);
    await pause(3000); // the panel unfolds, then takes taps
    await browser.tap(shareButton.x, shareButton.y);
    const downloads = await browser.waitFor("return window.downloads.length > 0 && window.downloads",
                                            "the shared picture's download", 10000).catch(() => []);
    const [picture] = downloads;
    check(downloads.length === 1 && picture.name === "Image_Save.png" && picture.type === "image/png" &&
          picture.size > 10000, `sharing downloads the picture (${JSON.stringify(downloads)})`);

    const size = ["index.html", "index.js", "index.wasm", "index.data"]
        .reduce((sum, name) => sum + fs.statSync(path.join(webDir, name)).size, 0);
    console.log(`page download ${(size / 1e6).toFixed(1)} MB; first frame after ${firstFrameMs.toFixed(0)} ms`);
    console.log(`frame times, title: ${title}; pillow fight: ${busy}`);
}

async function main() {
    fs.mkdirSync(workDir, { recursive: true });
    const native = nativePictures();
    const port = await freePort();
    const server = await serve({ "/native/": path.resolve(native), "/": path.resolve(webDir) }, port);
    const browser = await Browser.open({ width, height });
    try {
        await browser.setViewport(width, height);
        const page = `http://127.0.0.1:${port}/index.html`;
        await autoplayInPage(browser, page, native);
        await fixedClockMoments(browser, page);
        await fingerTaps(browser);
        await phoneLayout(browser, page);
        await storeAcrossReload(browser, page);
        await realClock(browser, page);
    } finally {
        await browser.close();
        server.close();
    }
}

// The frames of the next `ms` milliseconds: mean work and mean and worst interval.
async function frameTimes(browser, ms) {
    await browser.run("window.snuggle.frames.length = 0;");
    await pause(ms);
    const frames = await browser.run("return window.snuggle.frames.slice(1)");
    if (frames.length === 0) return "no frames";
    const mean = (key) => frames.reduce((sum, f) => sum + f[key], 0) / frames.length;
    const worst = Math.max(...frames.map((f) => f.intervalMs));
    return `${frames.length} frames, work ${mean("workMs").toFixed(1)} ms, ` +
           `interval ${mean("intervalMs").toFixed(1)} ms (worst ${worst.toFixed(1)} ms)`;
}

main().then(() => {
    if (failures.length > 0) {
        console.log(`browser test: ${failures.length} failed`);
        process.exit(1);
    }
    console.log("browser test: passed");
}, (error) => {
    console.log(`browser test: ${error.stack || error}`);
    process.exit(1);
});
