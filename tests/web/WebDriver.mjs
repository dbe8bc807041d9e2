// A small WebDriver client (the W3C protocol over HTTP) for chromedriver driving headless Chromium with
// WebGL on the CPU. Node 20's fetch only; no packages.
import { spawn } from "node:child_process";
import net from "node:net";

export async function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Browser {
    static async open({ width = 1024, height = 768 } = {}) {
        const port = await freePort();
        const driver = spawn("chromedriver", [`--port=${port}`, "--allowed-ips=127.0.0.1"], { stdio: "ignore" });
        const base = `http://127.0.0.1:${port}`;
        for (let i = 0; ; ++i) {
            try {
                const status = await (await fetch(`${base}/status`)).json();
                if (status.value && status.value.ready) break;
            } catch (e) {
                if (i > 100) throw new Error("chromedriver did not start");
            }
            await sleep(100);
        }
        const browser = new Browser(driver, base);
        const session = await browser.command("POST", "/session", {
            capabilities: {
                alwaysMatch: {
                    browserName: "chrome",
                    "goog:chromeOptions": {
                        binary: "/usr/bin/chromium",
                        args: ["--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                               "--disable-dev-shm-usage",
                               `--window-size=${width},${height}`, "--force-device-scale-factor=1",
                               "--hide-scrollbars", "--mute-audio"],
                    },
                },
            },
        });
        browser.session = session.sessionId;
        return browser;
    }

    constructor(driver, base) {
        this.driver = driver;
        this.base = base;
        this.session = null;
    }

    async command(method, path, body) {
        const url = this.base + (this.session && !path.startsWith("/session") ? `/session/${this.session}${path}`
                                                                              : path);
        const response = await fetch(url, { method, headers: { "Content-Type": "application/json" },
                                            body: body === undefined ? undefined : JSON.stringify(body) });
        const answer = await response.json();
        if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
        return answer.value;
    }

    // The page's viewport exactly, whatever the window's frame takes.
    setViewport(width, height) {
        return this.command("POST", "/goog/cdp/execute", { cmd: "Emulation.setDeviceMetricsOverride",
            params: { width, height, deviceScaleFactor: 1, mobile: false } });
    }

    go(url) { return this.command("POST", "/url", { url }); }
    run(script, ...args) { return this.command("POST", "/execute/sync", { script, args }); }
    async screenshotBase64() { return this.command("GET", "/screenshot"); }

    // One press and release at (x, y) in CSS pixels of the viewport, as a finger or the mouse would.
    tap(x, y, pointerType = "mouse") {
        return this.command("POST", "/actions", {
            actions: [{ type: "pointer", id: pointerType, parameters: { pointerType }, actions: [
                { type: "pointerMove", duration: 0, x: Math.round(x), y: Math.round(y), origin: "viewport" },
                { type: "pointerDown", button: 0 }, { type: "pause", duration: 50 }, { type: "pointerUp", button: 0 },
            ] }],
        });
    }

    // Waits until `script` returns something truthy; returns it. Throws with `what` after the time.
    async waitFor(script, what, timeoutMs = 60000) {
        const until = Date.now() + timeoutMs;
        for (;;) {
            const value = await this.run(script);
            if (value) return value;
            if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
            await sleep(100);
        }
    }

    async close() {
        try {
            if (this.session) await this.command("DELETE", `/session/${this.session}`);
        } finally {
            this.driver.kill();
        }
    }
}
