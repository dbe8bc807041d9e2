// Compares a browser screenshot with a native picture inside the page (Chromium decodes both PNGs).
// The pictures are cut into 32 × 32 blocks and their mean colours compared: the edges of shapes and
// letters drawn a little differently by WebGL and the software renderer average out, while a missing
// text, a wrong layer or a black frame moves whole blocks.
export const kBlock = 32;
// Largest difference of a block's mean colour (0–255, any channel), and the largest mean difference of
// all pixels (a picture wrong all over by a little). Measured here: the same screen differs by at most
// 17 in a block (text laid out without HarfBuzz) and 5 on average (a phone-sized page, where WebGL
// filters the stretched pictures and the software renderer does not); the faults above move blocks by
// 150 and more.
export const kBlockLimit = 28;
export const kMeanLimit = 10;

// `cover` ({x, y, width, height}, optional) paints that part of the screenshot with the colour at its
// corner first: a word or a picture gone from the screen, to show the comparison notices.
export async function compareInPage(browser, screenshotBase64, nativeUrl, cover = null) {
    const result = await browser.command("POST", "/execute/async", {
        script: `
            const [shot, nativeUrl, block, cover, done] = arguments;
            const pixels = (src, hide) => new Promise((resolve, reject) => {
                const image = new Image();
                image.onload = () => {
                    const canvas = document.createElement("canvas");
                    canvas.width = image.width;
                    canvas.height = image.height;
                    const context = canvas.getContext("2d");
                    context.drawImage(image, 0, 0);
                    if (hide) {
                        const corner = context.getImageData(hide.x, hide.y, 1, 1).data;
                        context.fillStyle = "rgb(" + corner[0] + "," + corner[1] + "," + corner[2] + ")";
                        context.fillRect(hide.x, hide.y, hide.width, hide.height);
                    }
                    resolve(context.getImageData(0, 0, image.width, image.height));
                };
                image.onerror = () => reject(new Error("cannot load " + src.slice(0, 40)));
                image.src = src;
            });
            Promise.all([pixels("data:image/png;base64," + shot, cover), pixels(nativeUrl, null)]).then(([a, b]) => {
                if (a.width !== b.width || a.height !== b.height) {
                    done({ error: "sizes differ: " + a.width + "x" + a.height + " and " + b.width + "x" + b.height });
                    return;
                }
                let worst = 0, worstAt = [0, 0], total = 0;
                for (let by = 0; by < a.height; by += block) {
                    for (let bx = 0; bx < a.width; bx += block) {
                        const sums = [0, 0, 0, 0, 0, 0];
                        let count = 0;
                        for (let y = by; y < Math.min(by + block, a.height); ++y) {
                            for (let x = bx; x < Math.min(bx + block, a.width); ++x) {
                                const i = (y * a.width + x) * 4;
                                for (let c = 0; c < 3; ++c) {
                                    sums[c] += a.data[i + c];
                                    sums[c + 3] += b.data[i + c];
                                }
                                ++count;
                            }
                        }
                        for (let c = 0; c < 3; ++c) {
                            const d = Math.abs(sums[c] - sums[c + 3]) / count;
                            if (d > worst) { worst = d; worstAt = [bx, by]; }
                        }
                    }
                }
                for (let i = 0; i < a.data.length; i += 4) {
                    for (let c = 0; c < 3; ++c) total += Math.abs(a.data[i + c] - b.data[i + c]);
                }
                done({ worst, worstAt, mean: total / (a.width * a.height * 3) });
            }, (error) => done({ error: String(error) }));`,
        args: [screenshotBase64, nativeUrl, kBlock, cover],
    });
    if (result.error) return { matches: false, summary: result.error };
    return {
        matches: result.worst <= kBlockLimit && result.mean <= kMeanLimit,
        summary: `worst block ${result.worst.toFixed(1)} at ${result.worstAt.join(",")}, mean ${result.mean.toFixed(1)}`,
    };
}
