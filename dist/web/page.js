// Starts the program in the page with Qt's loader (qtloader.js), and shows
// in the page what the console alone would tell: a file that is missing or
// served as the wrong type, and the program's end, with a way to start it
// again. Works offline once visited (sw.js).
'use strict';
(() => {
    const program = document.currentScript.dataset.program;
    const screen = document.getElementById('screen');
    const ended = document.getElementById('ended');
    const endedText = document.getElementById('ended-text');
    const restart = document.getElementById('restart');
    const note = document.getElementById('note');
    const loading = document.getElementById('loading');

    // In place of Qt's screen: what happened, and, where it can, a button
    // that starts the program again.
    function say(text, canRestart) {
        screen.hidden = loading.hidden = true;
        endedText.textContent = text;
        restart.hidden = !canRestart;
        ended.hidden = false;
        if (canRestart)
            restart.focus();
    }
    restart.addEventListener('click', () => location.reload());

    if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('sw.js').catch(() => {});

    // Qt for WebAssembly (6.8) puts an edit field's name into its "name"
    // attribute, which browsers do not take for one: the page makes it the
    // field's label, as it comes.
    function labelFields(root) {
        for (const field of root.querySelectorAll('input[name]'))
            if (field.getAttribute('aria-label') !== field.getAttribute('name'))
                field.setAttribute('aria-label', field.getAttribute('name'));
    }
    new MutationObserver(() => {
        for (const host of screen.querySelectorAll('#qt-shadow-container')) {
            if (!host.shadowRoot || host.dataset.labelled)
                continue;
            host.dataset.labelled = 'yes';
            labelFields(host.shadowRoot);
            new MutationObserver(() => labelFields(host.shadowRoot)).observe(host.shadowRoot,
                {subtree: true, childList: true, attributes: true, attributeFilter: ['name']});
        }
    }).observe(screen, {childList: true, subtree: true});

    // The program's code, compiled as it arrives where the server sends it
    // as WebAssembly; otherwise read whole first, and the page says why it
    // starts slower.
    async function compile() {
        const file = `${program}.wasm`;
        const response = await fetch(file);
        if (!response.ok)
            throw new Error(`${file}: ${response.status} ${response.statusText}`.trim());
        const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
        if (type === 'application/wasm')
            return WebAssembly.compileStreaming(response);
        note.textContent = `Сървърът изпраща ${file} като „${type || 'без тип'}“, а не като ` +
            'application/wasm: програмата тръгва по-бавно.';
        note.hidden = false;
        return WebAssembly.compile(await response.arrayBuffer());
    }

    async function start() {
        const entry = window[`${program}_entry`];
        if (typeof entry !== 'function')
            throw new Error(`${program}.js не е зареден`);
        const module = await compile();
        await qtLoad({
            qt: {
                entryFunction: entry,
                containerElements: [screen],
                module: Promise.resolve(module),
                onLoaded: () => { loading.hidden = true; },
                onExit: exit => {
                    if (exit.crashed)
                        say(`Програмата спря поради грешка: ${exit.text}`, true);
                    else if (exit.code)
                        say(`Програмата приключи поради грешка (код ${exit.code}).`, true);
                    else
                        say('Програмата приключи.', true);
                },
            },
        });
    }
    start().catch(error => say(`Програмата не може да се зареди: ${error.message}`, true));
})();
