// The game page phaser.mjs opens: loads hero (one character) and cast (an atlas of two) as the
// manual says (docs/engine-files.md), with this.load.aseprite and this.anims.createFromAseprite, loops the tags the file
// does not mark to play once, and hands back what Phaser made of them. The game's own loop is put
// to sleep once the scene is made: playAll steps Phaser's clock by hand, so no result depends on
// how fast the page runs.
const Keys = ['hero', 'cast'];
const StepMs = 10;

class Check extends Phaser.Scene {
    preload()
    {
        for (const key of Keys)
            this.load.aseprite(key, `files/${key}.png`, `files/${key}.json`);
    }

    create()
    {
        const report = { textures: {}, animations: [] };
        this.repeatOf = {};
        for (const key of Keys) {
            const made = this.anims.createFromAseprite(key);
            // The manual's recipe: a tag without "repeat" loops; Aseprite's "repeat": "N" plays N times.
            for (const tag of this.cache.json.get(key).meta.frameTags)
                this.repeatOf[tag.name] = tag.repeat === undefined ? -1 : Number(tag.repeat) - 1;
            const texture = this.textures.get(key);
            report.textures[key] = { width: texture.source[0].width, height: texture.source[0].height };
            for (const animation of made) {
                report.animations.push({
                    texture: key,
                    key: animation.key,
                    frames: animation.frames.map(frame => {
                        const cell = texture.get(frame.textureFrame);
                        return { name: frame.textureFrame, duration: frame.duration,
                                 x: cell.cutX, y: cell.cutY, w: cell.cutWidth, h: cell.cutHeight };
                    }),
                });
            }
        }
        this.sprite = this.add.sprite(0, 0, 'hero', '0');
        this.game.loop.sleep();
        window.report = report;
    }

    // Plays each animation with the recipe's repeat for stepMs at a time up to ms, and says which
    // frame showed from when, whether it still plays and whether it completed.
    playOne(key, ms)
    {
        const sprite = this.sprite;
        let completed = false;
        sprite.once(Phaser.Animations.Events.ANIMATION_COMPLETE, () => { completed = true; });
        sprite.play({ key, repeat: this.repeatOf[key] });
        const shown = [];
        for (let at = StepMs; at <= ms; at += StepMs) {
            this.game.step(this.clock + at, StepMs);
            const name = sprite.frame.name;
            if (shown.length === 0 || shown[shown.length - 1].frame !== name)
                shown.push({ at, frame: name });
        }
        this.clock += ms;
        const result = { key, repeat: sprite.anims.repeat, shown, playing: sprite.anims.isPlaying, completed };
        sprite.off(Phaser.Animations.Events.ANIMATION_COMPLETE);
        sprite.stop();
        return result;
    }
}

window.playAll = plays => {
    const scene = window.game.scene.getScene('check');
    scene.clock = scene.clock || 0;
    return plays.map(({ key, ms }) => scene.playOne(key, ms));
};

window.game = new Phaser.Game({
    type: Phaser.CANVAS,
    width: 64,
    height: 64,
    banner: false,
    pixelArt: true,
    scene: new Check('check'),
});
