// Phaser 3 in Chromium, headless, plays the files phaser.sh wrote: hero.png/.json, one character
// of the walker library, and cast.png/.json, an atlas of knight and squire at --scale 2,
// --padding 2, --columns 2. What Phaser reports is checked against the walker library.json,
// written out here by hand. Any warning or error on the page fails the test.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { dirname, join, extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const filesDir = process.argv[2];
const failures = [];
const fail = what => failures.push(what);

// The walker library: walk facing eight ways (three of them the others mirrored), 4 frames of
// 140 ms; idle, 700 then 300 ms; slash once, 90, 70, 70, 160 ms; hurt once, 80, 80, 160 ms. Rows
// in that order, each animation's directions in the order its file names them, 32 × 32 cells,
// four columns: 83 frames a character.
const directions = ['down', 'down_left', 'left', 'up_left', 'up', 'up_right', 'right', 'down_right'];
const rows = [
    ...directions.map(d => ({ name: `walk_${d}`, ms: [140, 140, 140, 140], loops: true })),
    ...directions.map(d => ({ name: `idle_${d}`, ms: [700, 300], loops: true })),
    ...directions.map(d => ({ name: `slash_${d}`, ms: [90, 70, 70, 160], loops: false })),
    { name: 'hurt', ms: [80, 80, 160], loops: false },
];
const framesPerCharacter = 83;

// Every animation of a character whose sheet's top left is at (left, top), its frames numbered
// from first, in cells of side cell.
function characterAnimations(texture, prefix, first, left, top, cell)
{
    let index = first;
    return rows.map((row, rowIndex) => ({
        texture,
        key: prefix + row.name,
        loops: row.loops,
        ms: row.ms,
        frames: row.ms.map((duration, column) => ({
            name: String(index++), duration,
            x: left + column * cell, y: top + rowIndex * cell, w: cell, h: cell,
        })),
    }));
}
const expected = [
    ...characterAnimations('hero', '', 0, 0, 0, 32),
    // Blocks of 4 × 25 cells of 64, two pixels apart and from the edges.
    ...characterAnimations('cast', 'knight/', 0, 2, 2, 64),
    ...characterAnimations('cast', 'squire/', framesPerCharacter, 2 + 256 + 2, 2, 64),
];
const expectedTextures = { hero: { width: 128, height: 800 }, cast: { width: 2 + 256 + 2 + 256 + 2, height: 2 + 1600 + 2 } };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png', '.json': 'application/json' };
const routes = {
    '/': async () => '<!doctype html><meta charset="utf-8"><script src="phaser.js"></script><script src="page.js"></script>',
    '/phaser.js': () => readFile(join(here, 'node_modules/phaser/dist/phaser.min.js')),
    '/page.js': () => readFile(join(here, 'phaser-page.js')),
    '/favicon.ico': async () => '',
};
const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const route = routes[path] ?? (path.startsWith('/files/') && !path.includes('..')
        ? () => readFile(join(filesDir, path.slice('/files/'.length))) : null);
    try {
        if (!route)
            throw new Error('no such page');
        const body = await route();
        response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'text/html' });
        response.end(body);
    } catch (error) {
        fail(`the page asked for ${path}: ${error.message}`);
        response.writeHead(404);
        response.end();
    }
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
});
try {
    const page = await browser.newPage();
    page.on('console', message => {
        if (message.type() === 'warning' || message.type() === 'error')
            fail(`the page said (${message.type()}): ${message.text()}`);
    });
    page.on('pageerror', error => fail(`the page threw: ${error.message}`));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.report !== undefined, null, { timeout: 30000 });
    const report = await page.evaluate(() => window.report);

    for (const [key, size] of Object.entries(expectedTextures))
        if (JSON.stringify(report.textures[key]) !== JSON.stringify(size))
            fail(`texture ${key} is ${JSON.stringify(report.textures[key])}, not ${JSON.stringify(size)}`);
    const madeKeys = report.animations.map(a => `${a.texture}:${a.key}`);
    const expectedKeys = expected.map(a => `${a.texture}:${a.key}`);
    if (JSON.stringify(madeKeys) !== JSON.stringify(expectedKeys))
        fail(`Phaser made the animations ${madeKeys.join(', ')}; expected ${expectedKeys.join(', ')}`);
    for (const want of expected) {
        const made = report.animations.find(a => a.texture === want.texture && a.key === want.key);
        if (made && JSON.stringify(made.frames) !== JSON.stringify(want.frames))
            fail(`${want.key} in ${want.texture}: frames ${JSON.stringify(made.frames)}, expected ${JSON.stringify(want.frames)}`);
    }

    // Each animation played on Phaser's clock for two rounds of its frames and one step more: a
    // looping one shows its frames twice over, each for its own ms, and then its first again; one
    // that plays once shows each frame once and stays on its last, completed.
    const plays = expected.map(a => ({ key: a.key, ms: 2 * a.ms.reduce((sum, ms) => sum + ms, 0) + 10 }));
    const played = await page.evaluate(plays => window.playAll(plays), plays);
    for (const [index, want] of expected.entries()) {
        const got = played[index];
        const names = want.frames.map(f => f.name);
        const shownFrames = want.loops ? [...names, ...names, names[0]] : names;
        // play() shows the first frame at once, seen at the first step; each next one shows
        // when the frames before it have had their ms.
        const starts = [10];
        let elapsed = 0;
        for (const ms of want.loops ? [...want.ms, ...want.ms] : want.ms.slice(0, -1))
            starts.push(elapsed += ms);
        const shown = shownFrames.map((frame, i) => ({ at: starts[i], frame }));
        if (JSON.stringify(got.shown) !== JSON.stringify(shown))
            fail(`${want.key} showed ${JSON.stringify(got.shown)}, expected ${JSON.stringify(shown)}`);
        const repeat = want.loops ? -1 : 0;
        if (got.repeat !== repeat || got.playing !== want.loops || got.completed === want.loops)
            fail(`${want.key}: repeat ${got.repeat}, playing ${got.playing}, completed ${got.completed}; `
                 + `expected repeat ${repeat}, ${want.loops ? 'still playing' : 'completed'}`);
    }
    console.log(`Phaser made ${report.animations.length} animations of ${report.animations.reduce((n, a) => n + a.frames.length, 0)} frames and played each`);
} finally {
    await browser.close();
    server.close();
}

if (failures.length > 0) {
    for (const failure of failures)
        console.error(`FAIL: ${failure}`);
    process.exit(1);
}
console.log('Phaser played every animation of the character and of the atlas');
