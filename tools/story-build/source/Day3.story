// Day 3: the road north. The grey farms, the Bramble Wood, the river Sway, the first night of the hush.

== 1323 dawn of the third day
X 1 #bgm3A02
S 5 @morning | morning ossel. our morning anyway
S 7 | we're at the north gate. it's cold and pink and everyone's asleep except us
B 8 | Harl's pass worked. The guard saluted me. Nobody has ever saluted me.
S 6 | three days to the tower. let's go
? default=1302 wait=45 prompt=1
 a 1301 | Did you say goodbye to Mossa? | did you say goodbye to mossa?
 b 1303 | Did you pack food? | did you pack enough food?

== 1301 goodbye to Mossa
#+m
S 8 | we did. she pretended not to care. then she gave brannoc a towel
B 7 | "For the next barrel," she said. I have decided to treasure it.
-> 1304

== 1302 leaving
S 6 | ok we're walking, talk soon
B 10m | We have been walking for a while. The town is behind us now. It looks very small.
-> 1304

== 1303 the food bag
S 6 | FOOD INVENTORY
S 8 | bread (mossa's). cheese (smells like feet, bett swears it's good). dried sky-hen. six glowing plums
B 8 | The plums are glowing because they are ripe. If they stop glowing, we are not to eat them.
S 6 | so it's a fruit with a built in warning light. that's good design honestly
-> 1304

== 1304 the grey farms
S 5 @signoff | ok walking again. i'll text when there's something to see
X 90m #bgm3B01
S 2 | ossel. the farms here are grey
B 9 | Not burnt. Not dead. Only grey, as if someone has wiped the colour off with a cloth.
S 6 | there's no sound. no birds. the wind is blowing and it doesn't make a noise
? default=1309 wait=50 prompt=1
 a 1308 | Look for anyone left. | look around, ~ someone might still be there
 b 1309 | Keep moving. | keep moving, ~ don't stay there long

== 1308 +B Tobble
#+t
B 10 | We found an old man in a farmhouse. A goat man. He was sitting at the table with a cold cup of tea.
S 8 | he doesn't know his name. he doesn't know what the cup is for
B 9 | There was a name carved on the door. Tobble. I read it to him. He smiled as if I had given him a present.
S 6 | we left him our cheese. he'll get to town. he promised
-> 1311

== 1309 +S moving on
S 6 | we're walking fast. brannoc keeps looking back
B 7 | There was someone in a window. They did not wave. I do not think they knew how any more.
-> 1311

== 1311 an argument
S 5 @signoff | back on the road. i'll text you in a bit
S 100m | ok we need a ruling
B 8 | There is no need for a ruling.
S 8 | brannoc thinks we're supposed to save this place. like it's our job
B 8 | Somebody has to. We are here. That is reason enough.
S 8 | i think we're supposed to GO HOME. we didn't sign up. i have rent due
? default=1314 wait=50 prompt=1
 a 1314 | Brannoc is right. | brannoc's right, ~ they need help
 b 1315 | Sillo is right. | sillo's right, ~ home first

== 1314 +B Brannoc is right
B 6 | Thank you.
S 6 | traitor
S 8 | fine. fine! we help. but if there's a door home at the top of that tower i'm walking through it
-> 1316

== 1315 +S Sillo is right
S 5 | THANK you
B 8 | ...I know. I know. I only wish we could do both.
S 6 | maybe we can. i just don't want you dying for a place that isn't ours
-> 1316

== 1316 the standing stone
B 6 @signoff | Then it is decided. We walk north. I will write when there is news.
B 2h | There is a standing stone at the edge of the wood. It has a mark on it, and the mark is glowing.
S 6 | and the phone just buzzed
R 1 | Tamar ves onn. Onn ves ilir.
S 6 | you again. the squiggles
B 6 | The same marks are on the stone. Exactly the same.
? default=1320 wait=50 prompt=1
 a 1317 | Touch the stone. | touch it?
 b 1320 | Copy the mark down. | copy the mark, ~ don't touch anything

== 1317 touching the stone
#+7
S 6 | i touched it. it's warm
S 7 | the glow went up my arm and into the phone. the battery says 62% now
B 6 | It went UP. The battery has never gone up.
-> 1321

== 1320 copying the mark
B 8 | I have copied it into Wren's map. My hand shook a little. The lines want to be drawn a certain way.
S 5 | the phone got warm in my pocket while he did it
-> 1321

== 1321 collecting
S 8 | so that's two messages from you that aren't from you
B 9 | I think the runes are showing us the way. One in town, one here. The next will be further north.
S 6 | breadcrumbs. glowing breadcrumbs
-> 1402

== 1402 the Bramble Wood
S 5 @hook | walking to the wood now. it looks very dark from here. i'll text from inside
S 1h | we're in the wood
B 8 | It is dark under the trees, even though it is midday. The brambles are taller than I am.
S 5 | something is clicking. like teeth
? default=1405 wait=50 prompt=1
 a 1403 | Light Harl's lantern. | light the lantern, ~ the one harl gave you
 b 1405 | Let your eyes adjust. | wait, ~ let your eyes get used to it

== 1403 the lantern
#+l
B 6 | It is lit. The clicking stopped at once.
S 6 | the brambles moved AWAY from the light. like, leaned away
-> 1406

== 1405 waiting in the dark
S 6 | ok eyes are adjusting
S 5 | that was a mistake. now i can see what was clicking
B 6 | Beetles. A great many beetles. They are leaving. Probably.
-> 1406

== 1406 the dark path
if 2>0 1407 1408

== 1407 Wren's light
B 8 | Wren has come with us, as she promised. She walked ahead and raised her hands.
S 8 | and she made a LIGHT. not a marble. a sun. a little sun over the path
S 12 #pic9
S | she let me take a photo. look how proud she is
B 9 | She says she has not been able to do that ever. She says it is because someone told her to try again.
S 5 | someone. hmm. i wonder who
-> 1410

== 1408 without Wren
B 8 | Wren could not come, but her map is very good. We are following the marks she drew.
S 7 | she drew little owls at every turning. it's so cute i could cry
S 8 | the lantern's flickering though. i don't think it likes this wood
-> 1410

== 1410 singing
S 5 @hook | deeper in now. the wood's making noises. i'll tell you what they are
S 1h | do you hear that
S 5 | no of course you don't. sorry
B 8 | There is singing, off the path. Many small voices, in harmony.
? default=1412 wait=50 prompt=1
 a 1411 | Follow the singing. | follow the singing, ~ carefully
 b 1412 | Stay on the path. | stay on the path

== 1411 the hedgehog choir
S 10m | it's hedgehog people. a choir. in a clearing
B 9 | They sing to keep the hush out of the wood. They have been singing in shifts for a month.
S 6 | they gave us nuts. they said "walk in the music" and pointed north
-> 1413

== 1412 the path
B 7 | We stayed on the path. The singing followed us for a while, like an escort.
S 6 | it was nice actually. like being walked home
-> 1413

== 1413 the fork
S 5 @signoff | walking on. text you soon
S 30m | the path splits
B 8 | The left way is paved with old stones. The right way smells of smoke, old smoke.
? default=1415 wait=50 prompt=1
 a 1415 | Take the left path. | left, ~ the old stones
 b 1416 | Take the right path. | right, ~ follow the smoke

== 1415 the statues
B 9 | There are statues along the left path. Knights, very old, holding lanterns. Their faces have worn away.
S 7 | brannoc has stopped in front of every single one
B 6 | They are beautiful. One of them is shining, a little. Or I imagined it.
if 2>0 1417 1418

== 1416 Osric's camp
S 8 | it's a camp. burnt. a year old maybe
B 9 | There is a page of a journal under a stone. The writing is English. Ossel, it is English.
B 9 | "The lantern wants three things. A voice, a light and a strength. I brought only myself."
S 5 | osric. it's osric's
if 2>0 1417 1418

== 1417 Wren turns back
B 8 | Wren has stopped at the last of the trees. She says her light belongs to the wood and the library, and the keeper comes home tomorrow.
S 8 | she hugged me with both wings. i promised to send her a photo of the tower
B 7 | She is walking back the way we came, her little sun over her head. We watched until it was a star.
-> 1418

== 1418 out of the wood
S 5 @hook | ok walking again. i'll text when we see the river
S 105m | WE'RE OUT
B 8 | The wood ends at a river. It is wide and quick and brown. The Sway.
S 6 | my legs have filed a complaint
? default=1420 wait=50 prompt=1
 a 1419 | Rest a while. | rest a bit, ~ you've earned it
 b 1420 | Push on to the river. | push on, ~ it's getting late

== 1419 resting
S 8 | we're lying in the grass. the normal green grass. i missed green
B 6 | I have eaten a plum. It was still glowing. It tasted like a sunny afternoon.
-> 1421

== 1420 pushing on
B 6 | We pressed on. My feet have opinions, but I am ignoring them.
S 4 | i'm not ignoring mine. mine are screaming
-> 1421

== 1421 the river Sway
B 8 | There is a ferry. The ferryman is a bear. A whole bear, in a waistcoat.
if j>0 1423 1424

== 1423 three coins
S 6 | he wants four coins. we have three. my coat ate the fourth
B 8 | He will not take three. He says the river does not do discounts. We shall have to find a ford.
-> 1425

== 1424 four coins
S 6 | he wants four coins. that's nearly all we have
? default=1422 wait=50 prompt=1
 a 1422 | Pay the ferryman. | pay him, ~ it's worth it
 b 1425 | Look for a ford. | look for a ford, ~ save the money

== 1422 Ondo
S 6 | we paid. he's so gentle, he held my hand onto the boat
S 12 #pic8
S | this is ondo. he let me sit on his hat. don't ask how
B 8 | His name is Ondo. He is the slowest speaker I have ever heard. Every word is worth waiting for.
-> 1426

== 1425 the ford
S 6 | there's a ford, a shallow bit. we're trying it
-> 9905

== 9905 bad luck: the river
S 20 | BRANNOC
S 10 | the river took him
S 20 | ok he's ok. the bear got him with a pole
#+b
B 9 | I have been fished out of a river by a bear. I have lost one boot. I have kept my dignity, in a sense.
S 6 | he has not. we paid the bear anyway. his name's ondo
-> 1426

== 1426 on the ferry
B 8 | Ondo says he ferried another sky man once. A year ago.
S 5 | osric
? default=1427 wait=50 prompt=1
 a 1427 | Ask what Osric carried. | what was osric carrying?
 b 1428 | Ask about the tower. | what does he know about the tower?

== 1427 the jar
B 9 | Osric carried a jar with a flame in it. A flame from the lantern, Ondo thinks. He was bringing it down, not up.
S 7 | so he STOLE the light. he took the lantern's fire to open his door
B 6 | And the dark came in behind him.
-> 1429

== 1428 the humming tower
S 7 | he says the tower hums at night. like it's trying to remember a song
B 8 | He says nobody has climbed it since. Nobody who came back.
S 4 | cool cool cool
-> 1429

== 1429 the far bank
S 5 @hook | ondo's rowing. the far bank looks grey. i'll tell you when we land
B 30m | We are across. Ondo has gone back. He waved for a very long time.
S 8 | it's evening. the land ahead is grey. all of it
S 6 | we need somewhere to sleep
? default=1430 wait=50 prompt=1
 a 1430 | Make camp here. | camp there, ~ near the river
 b 1431 | Look for shelter. | look for shelter

== 1430 camp by the river
S 8 | we made a fire. i made the fire. brannoc made a smaller fire next to it
B 6 | Mine was a backup fire.
-> 1436

== 1431 the ruin
B 8 | There is a ruined watch post on a hill. Three walls and half a roof.
S 6 | five stars. would ruin again. we made a fire inside
-> 1436

== 1436 supper
S 5 @signoff | fire's going. cooking now. back in a bit
X 1h #bgm3A01
S 2 | dinner is dried sky-hen and the last of the bread
B 8 | It is almost peaceful. The fire is the only colour for miles.
S 6 | ossel, ask us something. anything. i don't want to think about tomorrow
?
 a 1437 | Brannoc, what do you miss? | brannoc, ~ what do you miss most?
 b 1438 | Sillo, what do you miss? | sillo, ~ what do you miss most?

== 1437 +B what Brannoc misses
#+9
B 9 | Edda, first. Then tea made properly. Then the night bus, the 41, with the heater under the back seat.
B 8 | I used to think my life was very small. I was wrong. It was just the right size.
S 6 | he's never said that before
-> 1439

== 1438 +S what Sillo misses
S 8 | my bike. her name is gloria. she's red and she's very fast and she has a bell that sticks
S 8 | and my flat. and hot water. and being bored. i miss being BORED
S 6 | and my dad. he'll be worried. he worries about everything
-> 1439

== 1439 the hush comes
S 6 @signoff | thanks ossel. we're going to sit by the fire for a while. talk later
X 90m #bgm3B03
S 2 | ossel
S 4 | it's here
B 6 | The stars are going out. One by one. To the north.
S 5 | the fire is getting quieter
? default=1441 wait=20 prompt=1
 a 1440 | Put the fire out and hide! | put it out, ~ hide!
 b 1441 | Keep the fire burning! | keep it burning!

== 1440 in the dark
S 6 | we put it out
S 30 | it's so quiet
B 20 | Ossel. What is my sister's name.
B 10 | I cannot remember. It is gone. Please.
S 6 | brannoc
// the player has heard the name only if Brannoc said it (staying up, or at the fire)
if 9>0 1444 1445

== 1444 the name you heard
?
 a 1442 | Edda. Her name is Edda. | Edda. ~ her name is Edda
 b 1443 | You'll remember. Hold on. | hold on, ~ you'll remember

== 1445 a name you never heard
S 8 | he never told you her name. he told me once. i can't find it either. it's just a gap
?
 a 1446 | Tell me about her. | tell me about her, ~ anything you still have
 b 1443 | You'll remember. Hold on. | hold on, ~ you'll remember

== 1446 the dogs on the way to school
B 10 | She is nine. She walks too fast. She tells me the name of every dog we pass on the way to school.
B 8 | Every dog. Biscuit. Admiral. Pepper. Her name sits at the end of that list.
B 10 | Edda. Her name is Edda. I am saying it out loud so it cannot take it again. Thank you.
S 10 | it's moving away. the crickets are back. oh thank god
-> 1502

== 1442 Edda
B 10 | Edda. Yes. Edda. Edda, Edda, Edda.
B 8 | I am saying it out loud so it cannot take it again. Thank you.
S 10 | it's moving away. the crickets are back. oh thank god
-> 1502

== 1443 holding on
B 20 | ...Edda.
B 8 | It came back. It came back on its own when the silence passed.
S 6 | don't you ever do that to me again
-> 1502

== 1441 keeping the fire
#+5
S 8 | we're feeding it everything. sticks. the bread bag. brannoc's spare socks
B 9 | The dark is standing just outside the light. It is not a shape. It is a place where things are missing.
S 8 | it's circling. it can't come in. it can't
S 30 | it's going. it's going away north
-> 1502

== 1502 after the hush
X 1 #bgm5A01
S 20 | a message came while it was here
R 1 | Onn tamar. Ilir ossel ves.
B 8 | Three messages now. I think I understand a little. Ilir is light. Ossel is you.
?
 a 1503 | Write them all down. | write them down, ~ all three
 b 1504 | Read them out loud. | read them aloud

== 1503 written down
#+7
B 8 | I have written them on the back of Wren's map, in order. They look like a sentence.
S 5 | a sentence with a hole in it. like we're missing a word
-> 1602

== 1504 read aloud
S 6 | brannoc read them out loud
S 7 | and the fire got brighter. like properly brighter. like it was listening
B 6 | I will not do that again without good reason.
-> 1602

== 1602 Nib after the hush
S 6 @hook | nib ran off into the dark when the hush came. i'll tell you when it's back
S 45m | nib is here
B 8 | It came out of the dark after the hush left. It looks larger. It looks pleased with itself.
S 7 | ossel i think it ate some. of the hush. there's a grey bit in its belly
S 6 | and now it's looking at our food bag
?
 a 1606 | Feed it. | feed it, ~ it protected you, maybe
 b 1605 | Don't feed it. | don't feed it, ~ not after that

== 1606 feeding Nib again
#+1
S 6 | i gave it a plum. a glowing one
S 8 | and it glows now. from the inside. like a lantern made of ink
B 8 | It has curled up against Sillo. It is the size of a fox now. It is purring.
-> 1603

== 1605 not feeding Nib
B 8 | We did not feed it. It sat and watched the food bag for an hour.
S 7 | then it went off into the dark and came back looking smug. it fed itself. on what, i don't know
-> 1603

== 1603 what is Nib
B 8 | Wren said familiars become what they eat.
S 6 | so if it eats the hush, it becomes the hush?
S 6 | or if it eats the light, it becomes the light?
B 6 | We shall find out, I suppose. We are very tired.
?
 a 1609 | Sleep. I'll keep watch. | sleep, ~ I'll keep watch, ~ I'll wake you if anything happens
 b 1610 | Take turns keeping watch. | take turns, ~ one of you sleeps, one stays up

== 1609 +S the player keeps watch
S 6 | you can't see anything though
S 4 | you'd just be listening
S 8 | ...that's actually really nice. ok. goodnight ossel
B 6 | Goodnight. Wake us if the stars go out.
X 10h @night
-> 1801

== 1610 +B taking turns
B 8 | I will take the first watch. Sillo is already asleep. She was asleep before I said "watch".
B 3h @night | Second watch. Sillo is up. She is eating a plum and humming.
S 4 | goodnight ossel
X 7h @night
-> 1801
